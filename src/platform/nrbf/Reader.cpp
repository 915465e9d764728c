#include <algorithm>
#include <cstring>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Nrbf.h"
#include "platform/nrbf/Stream.h"

namespace qiluan {
namespace nrbf {
namespace {

// Repeated references and runs of nulls let a few bytes stand for any amount, so building is paid for from a budget.
constexpr size_t BaseBudget = 1 << 20;
constexpr size_t BudgetPerByte = 16;
constexpr size_t VariableCost = 16;

std::string_view SimpleName(std::string_view library) { return library.substr(0, library.find(',')); }

bool Declares(const Layout& layout, const Type& type) {
  const std::string_view library = SimpleName(LibraryOf(type));
  return layout.className == type.binaryName && SimpleName(layout.library.substr(0, library.size() + 1)) == library;
}

const Layout* LayoutOf(const Slot& slot) { return slot.object ? slot.object->layout : nullptr; }

/// For an error message. A name from the stream is cut short and kept to one line.
std::string Describe(const Slot& slot) {
  if (slot.form == Slot::Form::Null) return "null";
  if (slot.form == Slot::Form::Primitive)
    return fmt::format("a primitive of type {}", static_cast<int>(slot.primitive));
  if (slot.form == Slot::Form::Text) return "a text";
  const Layout* layout = LayoutOf(slot);
  if (!layout) return "an array";
  return fmt::format("the class {} of {}", Quoted(layout->className), Quoted(SimpleName(layout->library)));
}

/// Fills variables from the objects of a stream.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : stream_(bytes), budget_(BaseBudget + BudgetPerByte * bytes.size()) {}

  Value ReadRoot(std::span<const Type* const> allowed);

 private:
  void Read(const Slot& slot, View variable);
  void ReadPrimitive(const Slot& slot, View variable);
  void ReadRecord(const Slot& slot, View record);
  void ReadList(const Slot& slot, View list);
  void ReadElements(const StoredObject& array, int count, View list);
  Slot Unbox(const Slot& slot, std::string_view member);
  std::span<const Member* const> MembersFor(const Layout& layout, const Type& type);
  Stream::Values Open(const StoredObject& object);
  void Enter(const StoredObject& object);
  void Spend(size_t cost);
  [[noreturn]] void RefuseMismatch(const Slot& slot, const Type& type) const;

  Stream stream_;
  size_t budget_;
  std::string_view member_ = "the root";
  std::vector<const StoredObject*> ancestors_;
  std::map<std::pair<const Layout*, const Type*>, std::vector<const Member*>> members_;
};

Value Reader::ReadRoot(std::span<const Type* const> allowed) {
  const Slot root = stream_.Root();
  if (root.form == Slot::Form::Null) return {};
  if (root.form == Slot::Form::Text) return std::string(root.bytes);
  if (const Layout* layout = LayoutOf(root)) {
    if (layout->className == FormOf(Kind::Int32).className) {
      int number = 0;
      Read(root, View::Of(number));
      return number;
    }
    for (const Type* type : allowed) {
      if (!Declares(*layout, *type)) continue;
      Value::Record record{type, type->create()};
      Read(root, {type, record.data.get()});
      return record;
    }
  }
  Refuse(fmt::format("{} is not allowed here", Describe(root)));
}

void Reader::Read(const Slot& slot, View variable) {
  const Type& type = *variable.type;
  const bool isNull = slot.form == Slot::Form::Null;
  switch (type.kind) {
    case Kind::Text:
      if (!isNull && slot.form != Slot::Form::Text) RefuseMismatch(slot, type);
      Spend(slot.bytes.size());
      variable.As<std::string>() = slot.bytes;
      return;
    case Kind::Record:
      if (!isNull) ReadRecord(slot, variable);
      return;
    case Kind::List:
      variable.Resize(0);
      if (!isNull) ReadList(slot, variable);
      return;
    case Kind::Optional:
    case Kind::Ref:
      variable.Resize(isNull ? 0 : 1);
      if (!isNull) Read(slot, variable.Element(0));
      return;
    default:
      ReadPrimitive(Unbox(slot, type.kind == Kind::Enum ? EnumMember : BoxedMember), variable);
  }
}

void Reader::ReadPrimitive(const Slot& slot, View variable) {
  const Kind kind = variable.type->kind;
  const PrimitiveForm form = FormOf(kind == Kind::Enum ? Kind::Int32 : kind);
  if (slot.form != Slot::Form::Primitive || slot.primitive != form.code) RefuseMismatch(slot, *variable.type);
  if (kind == Kind::Bool) {
    variable.As<bool>() = slot.bytes.front() != 0;
  } else {
    std::memcpy(variable.data, slot.bytes.data(), form.size);
  }
}

void Reader::ReadRecord(const Slot& slot, View record) {
  const Layout* layout = LayoutOf(slot);
  if (!layout || !Declares(*layout, *record.type)) RefuseMismatch(slot, *record.type);
  Enter(*slot.object);
  Spend(VariableCost * std::max(layout->fields.size(), record.type->members.size()));
  auto values = Open(*slot.object);
  for (const Member* member : MembersFor(*layout, *record.type)) {
    const Slot value = values.Next();
    if (!member) continue;
    member_ = member->name;
    Read(value, member->In(record.data));
  }
  ancestors_.pop_back();
}

void Reader::ReadList(const Slot& slot, View list) {
  if (!slot.object) RefuseMismatch(slot, *list.type);
  const Layout* layout = slot.object->layout;
  if (!layout) return ReadElements(*slot.object, slot.object->length, list);
  if (!layout->className.starts_with(ListClassPrefix)) RefuseMismatch(slot, *list.type);

  const StoredObject* items = nullptr;
  int size = -1;
  Spend(VariableCost * layout->fields.size());
  auto values = Open(*slot.object);
  for (const auto& field : layout->fields) {
    const Slot value = values.Next();
    if (field.name == ListItems) items = value.object;
    if (field.name == ListSize) Read(value, View::Of(size));
  }
  if (!items || items->layout) Refuse(fmt::format("the list {} has no array of items", member_));
  if (size < 0 || size > items->length) {
    Refuse(fmt::format("the list {} has a _size of {} for {} items", member_, size, items->length));
  }
  ReadElements(*items, size, list);
}

void Reader::ReadElements(const StoredObject& array, int count, View list) {
  const Type& element = list.type->element();
  Enter(array);
  // Room is made before the elements are read, so a plain record's members are paid for here as well.
  Spend(count * (VariableCost + element.members.size() * VariableCost / 2));
  list.Resize(count);
  auto values = Open(array);
  size_t filled = 0;
  for (int i = 0; i < count; ++i) {
    const Slot value = values.Next();
    if (value.form == Slot::Form::Null && element.kind == Kind::Record) continue;
    Read(value, list.Element(filled++));
  }
  list.Resize(filled);
  ancestors_.pop_back();
}

/// The one member of a record that only wraps a number; any other slot as it is.
Slot Reader::Unbox(const Slot& slot, std::string_view member) {
  const Layout* layout = LayoutOf(slot);
  const bool isBox = layout && layout->fields.size() == 1 && layout->fields.front().name == member;
  return isBox ? Open(*slot.object).Next() : slot;
}

/// For each field of the layout, the member that takes it, or null.
std::span<const Member* const> Reader::MembersFor(const Layout& layout, const Type& type) {
  const auto [entry, isNew] = members_.try_emplace({&layout, &type});
  if (!isNew) return entry->second;
  entry->second.reserve(layout.fields.size());
  for (const auto& field : layout.fields) {
    const auto found = std::ranges::find(type.members, field.name, &Member::binaryName);
    entry->second.push_back(found == type.members.end() ? nullptr : &*found);
  }
  return entry->second;
}

Stream::Values Reader::Open(const StoredObject& object) {
  Spend(object.content.size());
  return {stream_, object};
}

void Reader::Enter(const StoredObject& object) {
  if (Contains(ancestors_, &object)) Refuse(fmt::format("{} closes a cycle of references", member_));
  if (ancestors_.size() > MaxDepth) Refuse("objects are nested too deep");
  ancestors_.push_back(&object);
}

void Reader::Spend(size_t cost) {
  if (cost > budget_) Refuse("the content is out of proportion to the stream's size");
  budget_ -= cost;
}

void Reader::RefuseMismatch(const Slot& slot, const Type& type) const {
  Refuse(fmt::format("{} holds {}, which is no {}", member_, Describe(slot),
                     type.kind == Kind::List ? "list" : type.name));
}

}  // namespace
}  // namespace nrbf

Value ReadNrbf(std::string_view bytes, std::span<const Type* const> allowed) {
  return nrbf::Reader(bytes).ReadRoot(allowed);
}

Value ReadNrbfRecord(std::string_view bytes, const Type& type) {
  Value value = ReadNrbf(bytes, std::array{&type});
  if (value.AsInt() || value.AsText()) nrbf::Refuse(fmt::format("the root is no {}", type.name));
  return value;
}

}  // namespace qiluan

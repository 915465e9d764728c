#include <deque>
#include <map>

#include "base/Error.h"
#include "platform/Nrbf.h"
#include "platform/nrbf/Format.h"

namespace qiluan {
namespace nrbf {
namespace {

constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int RootId = 1;
constexpr int NoHeaders = -1;
constexpr size_t SmallestCapacity = 4;

bool IsNullable(const Type& type) { return type.kind == Kind::Optional || type.kind == Kind::Ref; }
bool IsPrimitive(const Type& type) { return FormOf(type.kind).code != Primitive::None; }
bool IsOwnClass(const Type& type) { return type.kind == Kind::Record || type.kind == Kind::Enum; }
const Type& Unwrapped(const Type& type) { return IsNullable(type) ? Unwrapped(type.element()) : type; }

std::string StoredName(const Type& type) {
  if (IsPrimitive(type)) return std::string(FormOf(type.kind).className);
  if (type.kind == Kind::Text) return "System.String";
  if (type.kind == Kind::Enum) return type.name;
  if (type.kind == Kind::Record) return type.binaryName;
  if (type.kind != Kind::List) throw Error("MS-NRBF cannot carry a {}", type.name);
  const Type& element = Unwrapped(type.element());
  return fmt::format("{}{}, {}]]", ListClassPrefix, StoredName(element),
                     IsOwnClass(element) ? LibraryOf(element) : SystemLibrary);
}

/// What a stream says of a member or of an array's elements.
struct Declaration {
  BinaryType type = BinaryType::Object;
  Primitive primitive = Primitive::None;
  std::string className;
  int libraryId = 0;
};

struct Field {
  std::string_view name;
  Declaration declaration;
};

/// Writes objects breadth first, each referred to before it is defined, as other writers of the format do.
class Writer {
 public:
  std::string Write(View root);

 private:
  struct Pending {
    int id;
    View variable;
    bool isItems = false;  ///< The array inside the list, not the list.
  };

  void WriteObject(int id, View variable);
  void WriteList(View list);
  void WriteItems(int id, View list);
  void WriteValue(View variable);
  void WriteNullable(View variable);
  void WriteClassHead(int id, const Type& type);
  std::vector<Field> FieldsOf(const Type& type);
  Declaration Declare(const Type& declared);
  Declaration DeclareItems(const Type& element);
  int LibraryId(const Type& type);
  int Schedule(View variable, bool isItems = false);

  /// Appends each part in its stored form.
  template <class... Parts>
  void Put(const Parts&... parts) {
    (PutOne(parts), ...);
  }
  template <class Number>
  requires std::is_scalar_v<Number>
  void PutOne(Number number) { bytes_.append(reinterpret_cast<const char*>(&number), sizeof number); }
  void PutOne(std::string_view text);
  void PutDetails(const Declaration& declaration);
  void PutNulls(size_t count);

  std::string bytes_;
  int lastId_ = RootId;
  std::deque<Pending> pending_;
  std::map<std::string_view, int> libraryIds_;
  std::map<const Type*, int> classIds_;
  std::map<std::pair<const Type*, void*>, int> sharedIds_;
};

std::string Writer::Write(View root) {
  Put(RecordType::Header, root.type ? RootId : 0, NoHeaders, MajorVersion, MinorVersion);
  if (root.type) pending_.push_back({RootId, root});
  for (; !pending_.empty(); pending_.pop_front()) {
    const auto [id, variable, isItems] = pending_.front();
    isItems ? WriteItems(id, variable) : WriteObject(id, variable);
  }
  Put(RecordType::MessageEnd);
  return std::move(bytes_);
}

void Writer::WriteObject(int id, View variable) {
  const Type& type = *variable.type;
  if (type.kind == Kind::Text) return Put(RecordType::BinaryObjectString, id, variable.As<std::string>());
  WriteClassHead(id, type);
  if (type.kind == Kind::List) return WriteList(variable);
  if (type.kind == Kind::Enum) return Put(variable.As<int>());
  if (IsPrimitive(type)) return WriteValue(variable);
  for (const Member& member : type.members) WriteValue(member.In(variable.data));
}

void Writer::WriteList(View list) {
  const int size = static_cast<int>(list.Size());
  Put(RecordType::MemberReference, Schedule(list, true), size, size);
}

// The array has the spare room of a list that grew by doubling, so that the stream equals the one a peer would write.
void Writer::WriteItems(int id, View list) {
  const Type& element = list.type->element();
  const size_t size = list.Size();
  const size_t capacity = size == 0 ? 0 : std::bit_ceil(std::max(size, SmallestCapacity));
  const bool hasRoom = !IsPrimitive(element) && element.kind != Kind::Enum;
  const int length = static_cast<int>(hasRoom ? capacity : size);

  const Declaration declaration = Declare(element);
  if (declaration.type == BinaryType::Primitive) {
    Put(RecordType::ArraySinglePrimitive, id, length, declaration.primitive);
  } else if (declaration.type == BinaryType::String) {
    Put(RecordType::ArraySingleString, id, length);
  } else {
    Put(RecordType::BinaryArray, id, ArrayShape::Single, 1, length, declaration.type);
    PutDetails(declaration);
  }
  for (size_t i = 0; i < size; ++i) WriteValue(list.Element(i));
  PutNulls(length - size);
}

void Writer::WriteValue(View variable) {
  const Type& type = *variable.type;
  if (IsPrimitive(type)) {
    bytes_.append(static_cast<const char*>(variable.data), FormOf(type.kind).size);
  } else if (IsNullable(type)) {
    WriteNullable(variable);
  } else if (type.kind == Kind::Text) {
    WriteObject(++lastId_, variable);
  } else if (type.kind == Kind::Enum) {
    WriteObject(-++lastId_, variable);  // A negative id marks a value that nothing refers to.
  } else {
    Put(RecordType::MemberReference, Schedule(variable));
  }
}

void Writer::WriteNullable(View variable) {
  const Type& type = *variable.type;
  if (variable.Size() == 0) return PutNulls(1);
  const View content = variable.Element(0);
  if (type.kind == Kind::Ref && content.type->kind == Kind::Record) {
    int& id = sharedIds_[{content.type, content.data}];
    if (id == 0) id = Schedule(content);
    return Put(RecordType::MemberReference, id);
  }
  if (IsPrimitive(*content.type)) Put(RecordType::MemberPrimitiveTyped, FormOf(content.type->kind).code);
  WriteValue(content);
}

void Writer::WriteClassHead(int id, const Type& type) {
  const auto [first, isNew] = classIds_.try_emplace(&type, id);
  if (!isNew) return Put(RecordType::ClassWithId, id, first->second);

  // These two write the library records, which must come before the class.
  const int libraryId = IsOwnClass(type) ? LibraryId(type) : 0;
  const std::vector<Field> fields = FieldsOf(type);

  Put(libraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
  Put(id, StoredName(type), static_cast<int>(fields.size()));
  for (const Field& field : fields) Put(field.name);
  for (const Field& field : fields) Put(field.declaration.type);
  for (const Field& field : fields) PutDetails(field.declaration);
  if (libraryId) Put(libraryId);
}

std::vector<Field> Writer::FieldsOf(const Type& type) {
  const Declaration integer{BinaryType::Primitive, Primitive::Int32};
  if (IsPrimitive(type)) return {{BoxedMember, Declare(type)}};
  if (type.kind == Kind::Enum) return {{EnumMember, integer}};
  if (type.kind == Kind::List) {
    return {{ListItems, DeclareItems(type.element())}, {ListSize, integer}, {ListVersion, integer}};
  }
  std::vector<Field> fields;
  for (const Member& member : type.members) fields.push_back({member.binaryName, Declare(member.type())});
  return fields;
}

Declaration Writer::Declare(const Type& declared) {
  if (IsPrimitive(declared)) return {BinaryType::Primitive, FormOf(declared.kind).code};
  const Type& type = Unwrapped(declared);
  if (IsPrimitive(type)) return {BinaryType::Object};
  if (type.kind == Kind::Text) return {BinaryType::String};
  if (IsOwnClass(type)) return {BinaryType::Class, Primitive::None, StoredName(type), LibraryId(type)};
  return {BinaryType::SystemClass, Primitive::None, StoredName(type)};
}

Declaration Writer::DeclareItems(const Type& element) {
  Declaration items = Declare(element);
  if (items.type == BinaryType::Primitive) items.type = BinaryType::PrimitiveArray;
  if (items.type == BinaryType::String) items.type = BinaryType::StringArray;
  if (items.type == BinaryType::Object) items.type = BinaryType::ObjectArray;
  items.className += "[]";
  return items;
}

int Writer::LibraryId(const Type& type) {
  int& id = libraryIds_[LibraryOf(type)];
  if (id == 0) Put(RecordType::BinaryLibrary, id = ++lastId_, LibraryOf(type));
  return id;
}

int Writer::Schedule(View variable, bool isItems) {
  pending_.push_back({++lastId_, variable, isItems});
  return lastId_;
}

void Writer::PutOne(std::string_view text) {
  size_t size = text.size();
  for (; size >= 0x80; size >>= 7) PutOne(static_cast<uint8_t>(size | 0x80));
  PutOne(static_cast<uint8_t>(size));
  bytes_ += text;
}

void Writer::PutDetails(const Declaration& declaration) {
  if (declaration.primitive != Primitive::None) Put(declaration.primitive);
  if (declaration.type == BinaryType::SystemClass) Put(declaration.className);
  if (declaration.type == BinaryType::Class) Put(declaration.className, declaration.libraryId);
}

void Writer::PutNulls(size_t count) {
  if (count > UINT8_MAX) return Put(RecordType::ObjectNullMultiple, static_cast<int>(count));
  if (count > 1) return Put(RecordType::ObjectNullMultiple256, static_cast<uint8_t>(count));
  if (count == 1) Put(RecordType::ObjectNull);
}

}  // namespace
}  // namespace nrbf

std::string WriteNrbf(View root) { return nrbf::Writer().Write(root); }

std::string WriteNrbf(const Value& root) {
  if (root.IsNone()) return WriteNrbf(View{});
  if (const int* number = root.AsInt()) return WriteNrbf(View::Of(*number));
  if (const std::string* text = root.AsText()) return WriteNrbf(View::Of(*text));
  if (const Value::Record* record = root.AsAnyRecord()) return WriteNrbf(View{record->type, record->data.get()});
  throw Error("MS-NRBF cannot carry an object");
}

}  // namespace qiluan

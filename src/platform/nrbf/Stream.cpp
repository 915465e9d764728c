#include "platform/nrbf/Stream.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Error.h"

namespace qiluan::nrbf {
namespace {

constexpr size_t MaxMembers = 1024;
constexpr size_t UsualBytesPerObject = 24;

Primitive DeclaredPrimitive(const StoredObject& object, int index) {
  return object.layout ? object.layout->fields[index].primitive : object.element;
}

/// How many nulls the record stands for, or 0 when it is of another type.
int ReadNullRun(RecordType type, Cursor& cursor) {
  if (type == RecordType::ObjectNull) return 1;
  if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) return 0;
  const int count = type == RecordType::ObjectNullMultiple ? cursor.ReadCount() : cursor.Read<uint8_t>();
  if (count == 0) Refuse("a run of nulls is empty");
  return count;
}

Slot SlotOf(const StoredObject& object) {
  if (object.form == StoredObject::Form::Text) return {.form = Slot::Form::Text, .bytes = object.content};
  return {.form = Slot::Form::Object, .object = &object};
}

Slot ReadPrimitiveSlot(Primitive code, Cursor& cursor) {
  return {.form = Slot::Form::Primitive, .primitive = code, .bytes = cursor.ReadPrimitive(code)};
}

}  // namespace

void Refuse(std::string_view reason) { throw Error("bad MS-NRBF: {}", reason); }

Stream::Stream(std::string_view bytes) : cursor_(bytes) {
  ReadHeader();
  objects_.reserve(bytes.size() / UsualBytesPerObject + 1);
  for (RecordType type; (type = ReadRecordType()) != RecordType::MessageEnd;) IndexObject(type, 0);
  SortObjects();
}

Slot Stream::Root() const { return rootId_ == 0 && objects_.empty() ? Slot{} : SlotOf(Find(rootId_)); }

void Stream::ReadHeader() {
  if (cursor_.Read<RecordType>() != RecordType::Header) Refuse("the header is missing");
  rootId_ = cursor_.Read<int>();
  cursor_.Read<int>();  // The id of the remoting headers.
  if (cursor_.Read<int>() != MajorVersion || cursor_.Read<int>() != MinorVersion) Refuse("the version is not 1.0");
}

// A library may be declared before any record.
RecordType Stream::ReadRecordType() {
  while (true) {
    const auto type = cursor_.Read<RecordType>();
    if (type != RecordType::BinaryLibrary) return type;
    const int id = cursor_.Read<int>();
    libraries_[id] = cursor_.ReadText();
  }
}

void Stream::IndexObject(RecordType type, int depth) {
  if (depth > MaxDepth) Refuse("objects are nested too deep");
  StoredObject object{.id = cursor_.Read<int>(), .form = StoredObject::Form::Array};
  switch (type) {
    case RecordType::BinaryObjectString:
      objects_.push_back({.id = object.id, .content = cursor_.ReadText()});
      return;
    case RecordType::ClassWithId:
      object.layout = FindValue(layouts_, cursor_.Read<int>());
      if (!object.layout) Refuse("a record refers to a class that was not declared");
      break;
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
      object.layout = &ReadLayout(object.id, type == RecordType::ClassWithMembersAndTypes);
      break;
    case RecordType::BinaryArray:
      ReadArrayHead(object);
      break;
    case RecordType::ArraySinglePrimitive:
      object.length = cursor_.ReadCount();
      object.element = cursor_.ReadPrimitiveCode();
      break;
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      object.length = cursor_.ReadCount();
      break;
    default:
      Refuse(fmt::format("a record of type {} is out of place or not supported", static_cast<int>(type)));
  }
  if (object.layout) {
    object.form = StoredObject::Form::Record;
    object.length = static_cast<int>(object.layout->fields.size());
  }
  object.content = cursor_.Rest();
  IndexValues(object, depth);
  object.content.remove_suffix(cursor_.Rest().size());
  objects_.push_back(object);
}

// Every turn consumes a byte at least, so a length that the stream cannot back ends as a truncation.
void Stream::IndexValues(const StoredObject& object, int depth) {
  for (int index = 0; index < object.length; ++index) {
    if (const Primitive code = DeclaredPrimitive(object, index); code != Primitive::None) {
      cursor_.ReadPrimitive(code);
      continue;
    }
    const RecordType type = ReadRecordType();
    if (const int nulls = ReadNullRun(type, cursor_)) {
      if (nulls > object.length - index) Refuse("a run of nulls is longer than what holds it");
      index += nulls - 1;
    } else if (type == RecordType::MemberReference) {
      cursor_.Read<int>();
    } else if (type == RecordType::MemberPrimitiveTyped) {
      cursor_.ReadPrimitive(cursor_.ReadPrimitiveCode());
    } else {
      IndexObject(type, depth + 1);
    }
  }
}

const Layout& Stream::ReadLayout(int id, bool hasLibrary) {
  Layout layout{.className = cursor_.ReadText(), .fields{&memory_}};
  const size_t count = cursor_.ReadCount();
  if (count > MaxMembers) Refuse("a class has too many members");
  layout.fields.resize(count);
  for (auto& field : layout.fields) field.name = cursor_.ReadText();
  Cursor types(cursor_.Take(count));
  for (auto& field : layout.fields) field.primitive = ReadTypeDetails(types.Read<BinaryType>());
  if (hasLibrary) {
    const auto* library = FindValue(libraries_, cursor_.Read<int>());
    if (!library) Refuse("a class refers to a library that was not declared");
    layout.library = *library;
  }
  const auto [entry, isNew] = layouts_.emplace(id, std::move(layout));
  if (!isNew) Refuse(fmt::format("the object id {} is used twice", id));
  return entry->second;
}

// Only a primitive's type is needed to read on; any other value says for itself what it is.
Primitive Stream::ReadTypeDetails(BinaryType type) {
  if (type > BinaryType::PrimitiveArray) Refuse("a member's type is unknown");
  if (type == BinaryType::Primitive) return cursor_.ReadPrimitiveCode();
  if (type == BinaryType::PrimitiveArray) cursor_.ReadPrimitiveCode();
  if (type == BinaryType::SystemClass || type == BinaryType::Class) cursor_.ReadText();
  if (type == BinaryType::Class) cursor_.Read<int>();
  return Primitive::None;
}

void Stream::ReadArrayHead(StoredObject& array) {
  if (cursor_.Read<ArrayShape>() > ArrayShape::Jagged || cursor_.Read<int>() != 1) {
    Refuse("an array has several dimensions or an offset");
  }
  array.length = cursor_.ReadCount();
  array.element = ReadTypeDetails(cursor_.Read<BinaryType>());
}

// Sorted, not hashed: a stream could choose ids that collide.
void Stream::SortObjects() {
  byId_.reserve(objects_.size());
  for (const StoredObject& object : objects_) byId_.push_back({object.id, &object});
  // Merging suits ids that come in long rising runs. A stream in order, as most are, costs no sorting buffer.
  if (!std::ranges::is_sorted(byId_, {}, &IdEntry::id)) std::ranges::stable_sort(byId_, {}, &IdEntry::id);
  const auto repeated = std::ranges::adjacent_find(byId_, {}, &IdEntry::id);
  if (repeated != byId_.end()) Refuse(fmt::format("the object id {} is used twice", repeated->id));
}

const StoredObject& Stream::Find(int id) const {
  const auto found = std::ranges::lower_bound(byId_, id, {}, &IdEntry::id);
  if (found == byId_.end() || found->id != id) Refuse(fmt::format("the object {} is missing", id));
  return *found->object;
}

Slot Stream::Values::Next() {
  const Primitive declared = DeclaredPrimitive(object_, index_++);
  if (pendingNulls_ > 0) {
    --pendingNulls_;
    return {};
  }
  if (declared != Primitive::None) return ReadPrimitiveSlot(declared, cursor_);

  auto type = cursor_.Read<RecordType>();
  for (; type == RecordType::BinaryLibrary; type = cursor_.Read<RecordType>()) {
    cursor_.Read<int>();
    cursor_.ReadText();
  }
  if (const int nulls = ReadNullRun(type, cursor_)) {
    pendingNulls_ = nulls - 1;
    return {};
  }
  if (type == RecordType::MemberPrimitiveTyped) return ReadPrimitiveSlot(cursor_.ReadPrimitiveCode(), cursor_);

  const int id = cursor_.Read<int>();
  if (type == RecordType::BinaryObjectString) return {.form = Slot::Form::Text, .bytes = cursor_.ReadText()};
  const StoredObject& object = stream_.Find(id);
  const bool standsHere = type != RecordType::MemberReference;
  if (standsHere) cursor_.Take(object.content.data() + object.content.size() - cursor_.Rest().data());
  return SlotOf(object);
}

}  // namespace qiluan::nrbf

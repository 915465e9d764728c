#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory_resource>
#include <vector>

#include "platform/nrbf/Cursor.h"

namespace qiluan::nrbf {

/// How deep objects may lie within each other.
inline constexpr int MaxDepth = 64;

/// A class as a stream declares it.
struct Layout {
  struct Field {
    std::string_view name;
    Primitive primitive;
  };

  std::string_view className;
  std::string_view library;  ///< Empty for a system class.
  std::pmr::vector<Field> fields;
};

/// A text, a record or an array in a stream.
struct StoredObject {
  enum class Form : uint8_t { Text, Record, Array };

  int id = 0;
  int length = 0;  ///< The members of a record, or the elements of an array.
  Form form = Form::Text;
  Primitive element = Primitive::None;
  const Layout* layout = nullptr;
  std::string_view content;  ///< The text, or the bytes of the values.
};

/// One member or element.
struct Slot {
  enum class Form : uint8_t { Null, Primitive, Text, Object };

  Form form = Form::Null;
  Primitive primitive = Primitive::None;
  std::string_view bytes;                ///< Of a primitive or a text.
  const StoredObject* object = nullptr;  ///< A record or an array.
};

/// A stream whose structure has been checked and whose objects are indexed, since a reference may point ahead. It
/// copies nothing, so the bytes must outlive it.
class Stream {
 public:
  /// Walks the members of a record or the elements of an array.
  class Values {
   public:
    Values(const Stream& stream, const StoredObject& object)
        : stream_(stream), object_(object), cursor_(object.content) {}

    /// Call it at most `length` times.
    Slot Next();

   private:
    const Stream& stream_;
    const StoredObject& object_;
    Cursor cursor_;
    int index_ = 0;
    int pendingNulls_ = 0;
  };

  explicit Stream(std::string_view bytes);

  Slot Root() const;

 private:
  struct IdEntry {
    int id;
    const StoredObject* object;
  };

  void ReadHeader();
  RecordType ReadRecordType();
  void IndexObject(RecordType type, int depth);
  void IndexValues(const StoredObject& object, int depth);
  const Layout& ReadLayout(int id, bool hasLibrary);
  Primitive ReadTypeDetails(BinaryType type);
  void ReadArrayHead(StoredObject& array);
  void SortObjects();
  const StoredObject& Find(int id) const;

  // A message of ordinary size is indexed without touching the heap.
  std::array<std::byte, 12 * 1024> buffer_;
  std::pmr::monotonic_buffer_resource memory_{buffer_.data(), buffer_.size()};

  Cursor cursor_;
  int rootId_ = 0;
  std::pmr::map<int, std::string_view> libraries_{&memory_};
  std::pmr::map<int, Layout> layouts_{&memory_};
  std::pmr::vector<StoredObject> objects_{&memory_};
  std::pmr::vector<IdEntry> byId_{&memory_};
};

}  // namespace qiluan::nrbf

/*
 * Reads and writes template data as NRBF, and resolves the dotted paths by which it names
 * variables. A FieldPath is found once by name, growing lists in the record as needed, and can
 * then be followed quickly in other records of the same class.
 */
#include "engine/assets/TemplateData.h"

#include "base/CreateObject.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/TypeOf.h"
#include "platform/Nrbf.h"

namespace qiluan {

TemplateData TemplateData::FromBytes(std::string_view bytes) { return std::move(*ReadNrbf<TemplateData>(bytes)); }

std::string TemplateData::ToBytes() const { return WriteNrbf(View::Of(*this)); }

FieldPath::FieldPath(View record, std::string_view path) : type_(record.type) {
  View view = record;
  for (const std::string_view name : Split(path, '.')) {
    Step step;
    if (view.type->kind == Kind::List) {
      step.index = Parse<uint32_t>(name);
      const size_t size = view.Size();
      // With two elements, index 2 appends a third, while index 3 would skip one and throws.
      if (step.index > size) throw Error("{} leaves a gap in its list", path);
      if (step.index == size) view.Resize(size + 1);
    } else {
      step.member = view.type->FindMember(name);
      if (!step.member) throw Error("{} has no member {}", view.type->name, name);
    }
    steps_.push_back(step);
    view = Take(step, view);
  }
  if (view.type->kind == Kind::Ref) throw Error("{} is a shared record, which all clones would have in common", path);
}

// Repeats the stored steps without growing anything, so the record's lists must already be long
// enough.
View FieldPath::In(void* record) const {
  View view{type_, record};
  for (const Step step : steps_) view = Take(step, view);
  return view;
}

View FieldPath::Take(Step step, View from) {
  // A step without a member is a step into a list.
  return step.member ? step.member->In(from.data) : from.Element(step.index);
}

std::unique_ptr<Component> CreateComponent(std::string_view className) {
  auto component = CreateObject<Component>(FindType(className));
  if (!component) throw Error("{} is no registered component", className);
  return component;
}

}  // namespace qiluan

#pragma once

#include <boost/describe.hpp>

/// Lists a class's bases and data members, once, in the public part of its body:
///
///     struct AudioData {
///       int Id = 0;
///       std::string Name;
///       DESCRIBE(AudioData, (), Id, Name)
///     };
///
/// The serialisers, the packer, templates and the script all work from this list, through `TypeOf`. A base named here
/// must be described itself; its members come first. A class may add `static void Annotate(Type&)` to say how it is
/// stored, which its derived classes inherit.
#define DESCRIBE(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// Lists the names of an enumeration, after its definition.
#define DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

namespace qiluan {

struct Type;

}  // namespace qiluan

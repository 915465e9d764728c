#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <span>
#include <string_view>

/// Defines integer constants in a namespace of their own, and the list of them that the scripts read:
///
///     NAMED_CONSTANTS(op,
///       (Account, 0),
///       (Heartbeat, 1))
///
/// gives `op::Account` and `op::Heartbeat` to C++, and `op::Names`, which a feature's `Bind` function hands to
/// `ScriptApi::Names` so that a script reads `op.Account`. Each number is written here and nowhere else.
#define NAMED_CONSTANTS(Space, ...)                                                          \
  namespace Space {                                                                          \
  BOOST_PP_SEQ_FOR_EACH(NAMED_CONSTANT_DEFINE, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))      \
  inline constexpr ::qiluan::NamedConstant NameList[] = {                                    \
      BOOST_PP_SEQ_FOR_EACH(NAMED_CONSTANT_ENTRY, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))}; \
  inline constexpr ::qiluan::NamedConstants Names{BOOST_PP_STRINGIZE(Space), NameList};      \
  }

#define NAMED_CONSTANT_DEFINE(unused, data, constant) \
  inline constexpr int BOOST_PP_TUPLE_ELEM(0, constant) = BOOST_PP_TUPLE_ELEM(1, constant);
#define NAMED_CONSTANT_ENTRY(unused, data, constant) \
  {BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(0, constant)), BOOST_PP_TUPLE_ELEM(0, constant)},

namespace qiluan {

struct NamedConstant {
  std::string_view name;
  int value = 0;
};

/// The constants of one namespace, under its name.
struct NamedConstants {
  std::string_view space;
  std::span<const NamedConstant> constants;
};

}  // namespace qiluan

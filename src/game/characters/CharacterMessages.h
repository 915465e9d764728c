#pragma once

/// The subcodes of `op::Cultivation`.
namespace qiluan::cultivation {

inline constexpr int AskRealm = 0;
inline constexpr int Realm = 1;

}  // namespace qiluan::cultivation

/// The subcodes of `op::Attributes`.
namespace qiluan::attributes {

inline constexpr int AskPerson = 0;
inline constexpr int Person = 1;
inline constexpr int AskSkills = 2;
inline constexpr int Skills = 3;

}  // namespace qiluan::attributes

/// The subcodes of `op::Partners`.
namespace qiluan::partners {

inline constexpr int AskRoster = 0;
inline constexpr int Roster = 1;
inline constexpr int ChangeLineUp = 2;
inline constexpr int LineUp = 3;
inline constexpr int ChangeSkills = 4;
inline constexpr int AddedSkills = 7;
inline constexpr int NewPartner = 8;
inline constexpr int AskSeals = 9;
inline constexpr int Seals = 10;

}  // namespace qiluan::partners

#pragma once

/// The subcodes of `op::SpiritPool`.
namespace qiluan::spirit_pool {

inline constexpr int AskRoster = 0;
inline constexpr int Roster = 1;
inline constexpr int ReportPartnerGain = 2;
inline constexpr int PartnerCultivation = 3;
inline constexpr int ChangeSeats = 4;
inline constexpr int SeatsChanged = 5;
inline constexpr int ReportPlayerGain = 6;
inline constexpr int PlayerCultivation = 7;
inline constexpr int BreakThrough = 8;
inline constexpr int BrokeThrough = 9;
inline constexpr int UseNascentPill = 10;
inline constexpr int NascentPillRefused = 11;
inline constexpr int UseClearPill = 12;
inline constexpr int ClearPillRefused = 13;
inline constexpr int AskCost = 14;
inline constexpr int Cost = 15;
inline constexpr int AskPlayerRealm = 16;
inline constexpr int PlayerRealm = 17;

// Why a pill was refused.
inline constexpr int BadCharacter = 1;
inline constexpr int TooFewPills = 2;

/// How many partners sit in the pool beside the player.
inline constexpr int SeatCount = 6;
/// A character's gain is reported once it is worth this many periods.
inline constexpr int PeriodsPerBatch = 10;

}  // namespace qiluan::spirit_pool

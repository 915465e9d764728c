#pragma once

/// The opcodes of the game's protocol. Each has one reply handler in the client and one service in the server.
namespace qiluan::op {

inline constexpr int Account = 0;
inline constexpr int Heartbeat = 1;
inline constexpr int Announcements = 2;
inline constexpr int Cultivation = 3;
inline constexpr int Attributes = 4;
inline constexpr int Partners = 5;
inline constexpr int Items = 6;
inline constexpr int Battlefield = 7;
inline constexpr int SpiritPool = 8;
inline constexpr int Alchemy = 9;
inline constexpr int FishShooting = 10;
inline constexpr int DivinePowers = 11;
inline constexpr int Equipment = 12;
inline constexpr int SecretRealm = 13;
inline constexpr int Forging = 14;
inline constexpr int Welfare = 15;
inline constexpr int Mall = 16;
inline constexpr int GiftCodes = 17;
inline constexpr int Chat = 18;
inline constexpr int Auction = 19;
inline constexpr int Bounties = 20;
inline constexpr int Dungeon = 21;
inline constexpr int Honours = 22;

inline constexpr int Count = 23;

}  // namespace qiluan::op

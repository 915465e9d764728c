#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and encodings. Keys, digests and cipher texts are raw bytes. Any thread may use them.

namespace qiluan {

inline constexpr size_t AesKeySize = 32;
inline constexpr size_t AesBlockSize = 16;

/// AES-256 in CBC mode with PKCS #7 padding. Both throw for a key or vector of the wrong size.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Throws when the padding is wrong, as it nearly always is under a wrong key.
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// Enciphers and authenticates (AES-256-GCM) under a key of `AesKeySize` bytes: a random nonce, cipher text, tag.
std::string Seal(std::string_view plain, std::string_view key);
/// Nothing when `sealed` was altered or made under another key.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view message);
std::string HmacSha256(std::string_view key, std::string_view message);
/// PBKDF2 with HMAC-SHA-256.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t size = AesKeySize);
/// CRC-32/ISO-HDLC.
uint32_t Crc32Of(std::string_view bytes);

/// Bytes that nobody can predict.
std::string SecureRandom(size_t size);
/// Takes the same time wherever two texts of one length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

std::string ToBase64(std::string_view bytes);
/// Skips white space, and throws for anything else that is no padded Base64.
std::string FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);

}  // namespace qiluan

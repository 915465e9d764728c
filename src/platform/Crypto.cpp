/*
 * Wraps OpenSSL and zlib so that callers deal in strings and errors rather than pointers and
 * return codes. Small helpers convert pointers, guard the narrowing of sizes to `int` and turn a
 * failed call into an error. One `Cipher` serves one message in one direction, for the CBC pair as
 * for `Seal` and `Unseal`.
 */
#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <climits>
#include <memory>

#include "base/Error.h"

namespace qiluan {
namespace {

constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

// An empty view may hold a null pointer, which some OpenSSL calls take for an argument not given,
// so a valid address stands in.
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// The library counts in `int`, and an output may be larger than its input.
int Length(std::string_view bytes) {
  // The limit, just under 1 GiB, leaves room for Base64 text, a third longer than its bytes, and
  // for an added block.
  if (bytes.size() > INT_MAX / 2) throw Error("{} bytes are too many for the cipher library", bytes.size());
  return static_cast<int>(bytes.size());
}

void Check(bool succeeded) {
  if (!succeeded) throw Error("the cipher library failed");
}

/// One pass of AES over one input.
class Cipher {
 public:
  // The values are those `EVP_CipherInit_ex` expects: 0 deciphers, 1 enciphers.
  enum Direction { Decipher, Encipher };

  Cipher(const EVP_CIPHER* mode, Direction direction, std::string_view key, std::string_view vector) {
    // OpenSSL gets bare pointers and reads as many bytes as the mode needs, so both sizes are
    // checked first. The vector has 16 bytes for CBC and 12 for GCM.
    if (key.size() != AesKeySize) throw Error("an AES key has {} bytes, not {}", AesKeySize, key.size());
    if (Length(vector) != EVP_CIPHER_get_iv_length(mode)) {
      throw Error("an AES vector has {} bytes, not {}", EVP_CIPHER_get_iv_length(mode), vector.size());
    }
    Check(context_ && EVP_CipherInit_ex(context_.get(), mode, nullptr, In(key), In(vector), direction));
  }

  /// Nothing when the padding or the tag is wrong.
  std::optional<std::string> Run(std::string_view input) {
    // Padding can add a whole block: 16 bytes of plain text give 32 in CBC mode.
    std::string output(input.size() + AesBlockSize, '\0');
    int bodySize = 0;
    int endSize = 0;
    Check(EVP_CipherUpdate(context_.get(), Out(output), &bodySize, In(input), Length(input)));
    // What was deciphered before the failure is dropped with `output`, so no rejected text gets
    // out.
    if (!EVP_CipherFinal_ex(context_.get(), Out(output) + bodySize, &endSize)) return std::nullopt;
    output.resize(bodySize + endSize);
    return output;
  }

  // Call it after `Run`, which completes the tag.
  std::string Tag() {
    std::string tag(TagSize, '\0');
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag.data()) > 0);
    return tag;
  }

  // Call it before `Run`, whose last step compares the tags.
  void ExpectTag(std::string tag) {
    Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()) > 0);
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string Digest(const EVP_MD* method, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(method), '\0');
  Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, method, nullptr));
  return digest;
}

std::string Hmac(const EVP_MD* method, std::string_view key, std::string_view message) {
  std::string digest(EVP_MD_get_size(method), '\0');
  Check(HMAC(method, In(key), Length(key), In(message), message.size(), Out(digest), nullptr));
  return digest;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
  return Cipher(EVP_aes_256_cbc(), Cipher::Encipher, key, vector).Run(plain).value();
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
  // Empty input fails too, since even an empty plain text enciphers to one block.
  auto plain = Cipher(EVP_aes_256_cbc(), Cipher::Decipher, key, vector).Run(cipher);
  if (!plain) throw Error("cannot decipher: the key is wrong or the cipher text is damaged");
  return *std::move(plain);
}

std::string Seal(std::string_view plain, std::string_view key) {
  // Each call draws a new nonce, because GCM loses its protection when one is used twice under a
  // key. A text of 5 bytes gives 12 + 5 + 16 = 33.
  std::string sealed = SecureRandom(NonceSize);
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Encipher, key, sealed);
  sealed += cipher.Run(plain).value();
  return sealed + cipher.Tag();
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  // Shorter input would make the subtraction below wrap round. Exactly 28 bytes is a sealed empty
  // text.
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  Cipher cipher(EVP_aes_256_gcm(), Cipher::Decipher, key, sealed.substr(0, NonceSize));
  cipher.ExpectTag(std::string(sealed.substr(sealed.size() - TagSize)));
  return cipher.Run(sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }
std::string HmacSha1(std::string_view key, std::string_view message) { return Hmac(EVP_sha1(), key, message); }
std::string HmacSha256(std::string_view key, std::string_view message) { return Hmac(EVP_sha256(), key, message); }

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, size_t size) {
  std::string key(size, '\0');
  Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations, EVP_sha256(),
                          Length(key), Out(key)));
  return key;
}

uint32_t Crc32Of(std::string_view bytes) { return static_cast<uint32_t>(crc32_z(0, In(bytes), bytes.size())); }

std::string SecureRandom(size_t size) {
  std::string bytes(size, '\0');
  // A failure may also be -1, which would count as true without the comparison.
  Check(RAND_bytes(Out(bytes), Length(bytes)) == 1);
  return bytes;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
  // The extra byte takes the terminating zero that the library writes: 5 bytes get room for 9 and
  // are cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // Only the padding may lie outside the alphabet. "TQ==" has its first "=" at 2, not below 4 - 2,
  // and passes; "TQ=A" does not end in padding, so 2 is below 4 and it fails.
  if (digits.size() % 4 != 0 || digits.find_first_not_of(Alphabet) < digits.size() - padding) {
    throw Error("a text is not Base64");
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  Check(EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) >= 0);
  // The library decodes padding as zero bytes: "TQ==" gives 3, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

}  // namespace qiluan

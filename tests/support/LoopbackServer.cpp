/*
 * Runs an httplib server on a thread of its own and passes what it gets to the test's handler. The
 * constructor binds the port, notes the address and returns once the server is running, so that a
 * client can connect at once. A request is recorded before the handler sees it, so Take finds it
 * even while the handler is still waiting.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <mutex>
#include <thread>

#include "platform/Files.h"

namespace qiluan {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr long CertificateSeconds = 3600;

// Makes a new key and a certificate signed with it. Only the certificate is written to the file;
// the key stays in memory.
std::unique_ptr<httplib::Server> MakeTlsServer(const std::filesystem::path& certificateFile) {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Both times count from the present, so the certificate is valid from an hour ago until an hour
  // from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -CertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), CertificateSeconds);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // The issuer equals the subject, so a client can take this one certificate as its own authority.
  X509_set_issuer_name(certificate, name);
  // A client that connects by address looks for it among the alternative names, and the common
  // name "test" would not match.
  const std::shared_ptr<X509_EXTENSION> address(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
  X509_add_ext(certificate, address.get(), -1);
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::shared_ptr<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Answer(const httplib::Request& incoming, httplib::Response& response) {
    const Request request{incoming.method,
                          incoming.path,
                          {incoming.params.begin(), incoming.params.end()},
                          {incoming.headers.begin(), incoming.headers.end()},
                          incoming.body};
    {
      const std::scoped_lock lock(mutex);
      requests.push_back(request);
    }
    // Called without the lock, so that a handler that blocks holds up neither Take nor other
    // requests.
    const HttpReply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
  }

  Handler handler;
  TemporaryFolder folder;
  std::string address;
  std::mutex mutex;
  std::vector<Request> requests;
  std::unique_ptr<httplib::Server> server;
  // Declared last and so destroyed first: it joins before the server, the handler and the list
  // that its work uses are gone.
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Scheme scheme, Handler handler) : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  // CaFile reads the folder in state_, which the initializer list has already made.
  state_->server = scheme == Scheme::Https ? MakeTlsServer(CaFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
  server.Get(".*", answer).Put(".*", answer).Post(".*", answer).Delete(".*", answer);
  // One request for each connection, so that no idle connection delays the stop.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The system picks the port, which is known once the socket is bound, before the thread starts
  // to listen.
  state_->address = fmt::format("{}://{}:{}", scheme == Scheme::Https ? "https" : "http", Loopback,
                                server.bind_to_any_port(Loopback));
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::LoopbackServer(Scheme scheme, int status, std::string body)
    : LoopbackServer(scheme, [status, body](const Request&) {
        return HttpReply{status, body};
      }) {}

// Makes listen_after_bind return; otherwise the join of the thread, which follows with state_,
// would never end.
LoopbackServer::~LoopbackServer() { state_->server->stop(); }

std::string LoopbackServer::Address() const { return state_->address; }

std::string LoopbackServer::CaFile() const { return state_->folder / "certificate.pem"; }

std::vector<LoopbackServer::Request> LoopbackServer::Take() {
  const std::scoped_lock lock(state_->mutex);
  return std::exchange(state_->requests, {});
}

}  // namespace qiluan

// tavro-assinar: the publisher's side of the verified self-update.
//
//   tavro-assinar chave <arquivo-secreto>
//       Makes an Ed25519 key pair, writes the secret key (128 hex digits) to a new file
//       readable by its owner only, and prints the public key (64 hex digits) for
//       [Atualiza] Chave.
//   tavro-assinar assinar <programa> <arquivo-secreto>
//       Writes <programa>.sig: the detached signature of the program as 128 hex digits,
//       the form the updater reads beside <Loja>/Versao/<programa>.

#include <sodium.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kUso = 2;
constexpr int kFalha = 1;

int Uso()
{
    std::fputs("Uso:\n"
               "  tavro-assinar chave <arquivo-secreto>\n"
               "  tavro-assinar assinar <programa> <arquivo-secreto>\n",
               stderr);
    return kUso;
}

int Falha(const std::string &texto)
{
    std::fprintf(stderr, "tavro-assinar: %s\n", texto.c_str());
    return kFalha;
}

std::string Hex(const unsigned char *dados, size_t n)
{
    std::string out(2 * n + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), dados, n);
    out.pop_back();
    return out;
}

bool LerTudo(const std::string &caminho, std::vector<unsigned char> &dados)
{
    std::ifstream f(caminho, std::ios::binary);
    if (!f)
        return false;
    dados.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// Writes the whole text to a descriptor; false on any short write.
bool GravarTudo(int fd, const std::string &texto)
{
    size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = ::write(fd, texto.data() + feito, texto.size() - feito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        feito += static_cast<size_t>(n);
    }
    return true;
}

int Chave(const std::string &arquivo)
{
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    std::string texto = Hex(sk, sizeof sk) + "\n";
    sodium_memzero(sk, sizeof sk);

    // A key file is never replaced: losing the old key would leave every installed copy
    // unable to accept a new version.
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int e = errno;
        sodium_memzero(texto.data(), texto.size());
        if (e == EEXIST)
            return Falha(arquivo + " já existe; escolha outro arquivo ou apague-o antes.");
        return Falha("não foi possível criar " + arquivo + ": " + std::strerror(e));
    }
    // The umask may only narrow the mode; make it exactly owner read/write.
    bool ok = ::fchmod(fd, 0600) == 0 && GravarTudo(fd, texto) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    sodium_memzero(texto.data(), texto.size());
    if (!ok) {
        const int e = errno;
        ::unlink(arquivo.c_str());
        return Falha("não foi possível gravar " + arquivo + ": " + std::strerror(e));
    }
    std::printf("%s\n", Hex(pk, sizeof pk).c_str());
    return 0;
}

// Reads a secret key written by `chave`, checking that its public half belongs to it.
bool LerSecreta(const std::string &arquivo, unsigned char (&sk)[crypto_sign_SECRETKEYBYTES], std::string &erro)
{
    struct stat st{};
    if (::stat(arquivo.c_str(), &st) != 0) {
        erro = "não foi possível ler " + arquivo + ": " + std::strerror(errno);
        return false;
    }
    if ((st.st_mode & 077) != 0)
        std::fprintf(stderr, "tavro-assinar: aviso: %s pode ser lido por outros usuários (use chmod 600).\n",
                     arquivo.c_str());
    std::vector<unsigned char> dados;
    if (!LerTudo(arquivo, dados)) {
        erro = "não foi possível ler " + arquivo;
        return false;
    }
    // The key's digits, with the line break (or any blank) around them left out.
    std::string digitos;
    for (unsigned char c : dados)
        if (!std::isspace(c))
            digitos.push_back(static_cast<char>(c));
    sodium_memzero(dados.data(), dados.size());
    size_t lidos = 0;
    const int r = digitos.size() == 2 * sizeof sk
                      ? sodium_hex2bin(sk, sizeof sk, digitos.data(), digitos.size(), nullptr, &lidos, nullptr)
                      : -1;
    sodium_memzero(digitos.data(), digitos.size());
    if (r != 0 || lidos != sizeof sk) {
        sodium_memzero(sk, sizeof sk);
        erro = arquivo + " não contém uma chave secreta (128 dígitos hexadecimais).";
        return false;
    }
    unsigned char semente[crypto_sign_SEEDBYTES];
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk2[crypto_sign_SECRETKEYBYTES];
    crypto_sign_ed25519_sk_to_seed(semente, sk);
    crypto_sign_seed_keypair(pk, sk2, semente);
    const bool igual = sodium_memcmp(sk, sk2, sizeof sk) == 0;
    sodium_memzero(semente, sizeof semente);
    sodium_memzero(sk2, sizeof sk2);
    if (!igual) {
        sodium_memzero(sk, sizeof sk);
        erro = arquivo + " está corrompido: a chave pública não corresponde à secreta.";
        return false;
    }
    return true;
}

int Assinar(const std::string &programa, const std::string &arquivo)
{
    std::vector<unsigned char> conteudo;
    if (!LerTudo(programa, conteudo))
        return Falha("não foi possível ler " + programa + ": " + std::strerror(errno));
    if (conteudo.empty())
        return Falha(programa + " está vazio.");

    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    std::string erro;
    if (!LerSecreta(arquivo, sk, erro))
        return Falha(erro);
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, conteudo.data(), conteudo.size(), sk);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_ed25519_sk_to_pk(pk, sk);
    sodium_memzero(sk, sizeof sk);
    if (crypto_sign_verify_detached(sig, conteudo.data(), conteudo.size(), pk) != 0)
        return Falha("a assinatura feita não confere; nada foi gravado.");

    // Written beside the program under a temporary name, then moved into place, so a
    // failed run never leaves a half-written signature to be published.
    const std::string destino = programa + ".sig";
    const std::string temp = destino + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return Falha("não foi possível criar " + temp + ": " + std::strerror(errno));
    bool ok = GravarTudo(fd, Hex(sig, sizeof sig) + "\n");
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), destino.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return Falha("não foi possível gravar " + destino + ": " + std::strerror(e));
    }
    std::fprintf(stderr, "Assinatura gravada em %s (chave pública %s).\n", destino.c_str(),
                 Hex(pk, sizeof pk).c_str());
    return 0;
}

}

int main(int argc, char **argv)
{
    if (sodium_init() < 0)
        return Falha("libsodium não pôde ser iniciada.");
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "chave")
        return Chave(args[1]);
    if (args.size() == 3 && args[0] == "assinar")
        return Assinar(args[1], args[2]);
    return Uso();
}

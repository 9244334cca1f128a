// The picture folder the server hands out and the picture library's index, on the real
// server: a seeded picture answers, every way out of the folder, a listing, a write, a
// file that is no picture and one above the cap are refused; every signed-in user reads
// the index and only support writes it.
#include "Arquivos.h"
#include "ServerHarness.h"
#include "World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace test;

namespace {

class ArquivosTest : public WorldSuite<ArquivosTest> {
public:
    static inline const std::string kSettings;

protected:
    static std::string arquivo(const std::filesystem::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void escreve(const std::filesystem::path &p, const std::string &texto)
    {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << texto;
    }
    static std::filesystem::path pasta() { return std::filesystem::path(world->server.dataDir()) / "arquivos"; }
};

}

TEST_F(ArquivosTest, ASeededPictureAndItsThumbnailAnswerAsPictures)
{
    HttpClient http(world->server.port());
    for (const char *p : {"/arquivos/Tokens/Humanoides/Elfos/elfa-arqueira.png",
                          "/arquivos/TTumbs/Humanoides/Elfos/elfa-arqueira.png", "/arquivos/Assets/Moveis/mesa.png",
                          "/arquivos/ATumbs/Tesouros/bau.png"}) {
        const HttpReply r = http.request("GET", p);
        ASSERT_EQ(r.status, 200) << p;
        EXPECT_EQ(r.body.substr(0, 4), "\x89PNG") << p;
        EXPECT_EQ(r.body, arquivo(pasta() / std::string(p).substr(10))) << p;
    }
}

TEST_F(ArquivosTest, EveryWayOutOfTheFolderAListingAWriteAndANonPictureAreRefused)
{
    // What a way out would reach: a picture beside the folder, a text inside it.
    escreve(std::filesystem::path(world->server.dataDir()) / "fora.png", "\x89PNG segredo");
    escreve(pasta() / "Tokens" / "nota.txt", "texto");
    escreve(pasta() / "Tokens" / "falsa.conf", "x");
    std::error_code ec;
    std::filesystem::create_symlink(std::filesystem::path(world->server.dataDir()) / "fora.png",
                                    pasta() / "Tokens" / "atalho.png", ec);
    ASSERT_FALSE(ec);
    std::filesystem::create_directory_symlink(world->server.dataDir(), pasta() / "Tokens" / "saida", ec);
    ASSERT_FALSE(ec);
    HttpClient http(world->server.port());
    const struct {
        const char *verbo, *caminho;
        int status;
    } casos[] = {
        {"GET", "/arquivos/../fora.png", 404},
        {"GET", "/arquivos/Tokens/../../fora.png", 404},
        {"GET", "/arquivos/Tokens/%2e%2e/%2e%2e/fora.png", 404},
        {"GET", "/arquivos/Tokens/%2E%2E%2F%2E%2E%2Ffora.png", 404},
        {"GET", "/arquivos/Tokens/atalho.png", 404},
        {"GET", "/arquivos/Tokens/saida/fora.png", 404},
        {"GET", "/arquivos/", 404},
        {"GET", "/arquivos/Tokens/", 404},
        {"GET", "/arquivos/Tokens/Humanoides", 404},
        {"GET", "/arquivos/Tokens/nota.txt", 404},
        {"GET", "/arquivos/Tokens/falsa.conf", 404},
        {"GET", "/arquivos/tavro-server.conf", 404},
        {"POST", "/arquivos/Tokens/Dragoes/dragao-vermelho.png", 405},
    };
    for (const auto &c : casos) {
        const HttpReply r = http.request(c.verbo, c.caminho);
        EXPECT_EQ(r.status, c.status) << c.verbo << " " << c.caminho;
        EXPECT_EQ(r.body.find("segredo"), std::string::npos) << c.caminho;
        EXPECT_EQ(r.body.find("texto"), std::string::npos) << c.caminho;
    }
    // The seeded pictures are still there: the refusals touched nothing.
    EXPECT_EQ(http.request("GET", "/arquivos/Tokens/Dragoes/dragao-vermelho.png").status, 200);
}

// The event sounds answer from the effects folder only; a sound anywhere else, a text
// among the sounds, the folder itself and a link from it out to a sound elsewhere do not.
TEST_F(ArquivosTest, SoundsAnswerOnlyFromTheEffectsFolder)
{
    escreve(pasta() / "Efeitos" / "chuvaforte.mp3", "ID3 chuva");
    escreve(pasta() / "Efeitos" / "nota.txt", "texto");
    escreve(pasta() / "Tokens" / "trovao.mp3", "ID3 trovao");
    std::error_code ec;
    std::filesystem::create_symlink(pasta() / "Tokens" / "trovao.mp3", pasta() / "Efeitos" / "trovao.mp3", ec);
    ASSERT_FALSE(ec);
    HttpClient http(world->server.port());
    const HttpReply r = http.request("GET", "/arquivos/Efeitos/chuvaforte.mp3");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "ID3 chuva");
    EXPECT_EQ(http.request("HEAD", "/arquivos/Efeitos/chuvaforte.mp3").status, 200);
    for (const char *p : {"/arquivos/Tokens/trovao.mp3", "/arquivos/Efeitos/nota.txt", "/arquivos/Efeitos/",
                          "/arquivos/Efeitos/trovao.mp3", "/arquivos/Efeitos/ausente.mp3"})
        EXPECT_EQ(http.request("GET", p).status, 404) << p;
    EXPECT_EQ(http.request("PUT", "/arquivos/Efeitos/chuvaforte.mp3").status, 405);
}

// The sounds the server ships answer at the address the events layer builds from their
// names in the sound list, as MP3.
TEST_F(ArquivosTest, TheBuiltInSoundsAnswerByTheirListNames)
{
    HttpClient http(world->server.port());
    for (const char *p : {"/arquivos/Efeitos/explosao.mp3", "/arquivos/Efeitos/tirooucanhao.mp3",
                          "/arquivos/Efeitos/tirometralhadora.mp3", "/arquivos/Efeitos/suspense-passos01.mp3"}) {
        const HttpReply r = http.request("GET", p);
        EXPECT_EQ(r.status, 200) << p;
        EXPECT_GT(r.body.size(), 1000u) << p;
        // An MP3 frame header.
        ASSERT_GE(r.body.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(r.body[0]), 0xFF) << p;
        EXPECT_EQ(static_cast<unsigned char>(r.body[1]) & 0xE0, 0xE0) << p;
    }
}

// A folder in use gets the built-in sounds it lacks and nothing else; a file already there
// stays; a folder named in the settings is never filled.
TEST(ArquivosSementeTest, AFolderInUseGetsOnlyTheSoundsItLacks)
{
    namespace fs = std::filesystem;
    const fs::path dados = fs::temp_directory_path() / ("tavro-arquivos-" + std::to_string(::getpid()));
    fs::remove_all(dados);
    const fs::path raiz = dados / "arquivos";
    fs::create_directories(raiz / "Efeitos");
    std::ofstream(raiz / "Efeitos" / "explosao.mp3", std::ios::binary) << "a do grupo";
    EXPECT_EQ(srv::prepareFiles(dados, ""), raiz);
    std::ifstream in(raiz / "Efeitos" / "explosao.mp3", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a do grupo");
    EXPECT_TRUE(fs::exists(raiz / "Efeitos" / "tirooucanhao.mp3"));
    EXPECT_FALSE(fs::exists(raiz / "Tokens"));
    const fs::path outra = dados / "outra";
    fs::create_directories(outra);
    EXPECT_EQ(srv::prepareFiles(dados, outra.string()), outra);
    EXPECT_TRUE(fs::is_empty(outra));
    EXPECT_EQ(srv::prepareFiles(dados, (dados / "nenhuma").string()), fs::path());
    fs::remove_all(dados);
}

TEST_F(ArquivosTest, EverySignedInUserReadsTheIndexAndOnlySupportWritesIt)
{
    const std::string antes = world->server.scalar("SELECT count(*) FROM comum.buckets");
    for (const std::string &t : {world->tMestre, world->tJog1, world->tOutsider}) {
        const std::string r = world->as(t)
                                  ->ok("Select", {"TIPO,URL", "buckets", "comum",
                                                  "TIPO = 'Token' and URL like ('%/Humanoides/Elfos/%') Order By URL", ""})
                                  .get<std::string>();
        EXPECT_EQ(r, "<Reg_0001><TIPO>Token</TIPO><URL>/Humanoides/Elfos/elfa-arqueira.png</URL></Reg_0001>     \r"
                     "<Reg_0002><TIPO>Token</TIPO><URL>/Humanoides/Elfos/elfo-mago.png</URL></Reg_0002>     \r");
    }
    const std::string inserir = "insert into comum.buckets (TIPO, URL) values ('Token', '/Dragoes/novo.png')";
    for (const std::string &t : {world->tJog1, world->tOutsider}) {
        EXPECT_GE(world->as(t)->call("Exec", {inserir}).status, 400);
        EXPECT_GE(world->as(t)->call("Exec", {"delete from comum.buckets"}).status, 400);
    }
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM comum.buckets"), antes);
    // The world's master is support staff (level 5).
    EXPECT_EQ(world->as(world->tMestre)->call("Exec", {inserir}).status, 200);
    world->server.sql("DELETE FROM comum.buckets WHERE URL = '/Dragoes/novo.png'");
}

TEST(ArquivosCapTest, APictureAboveTheCapIsRefusedAndOneBelowAnswers)
{
    Server s("max_file = 10000\n");
    HttpClient http(s.port());
    // The seeded dragon is about 12 kB, the skeleton about 8.5 kB.
    EXPECT_EQ(http.request("GET", "/arquivos/Tokens/Dragoes/dragao-vermelho.png").status, 413);
    EXPECT_EQ(http.request("GET", "/arquivos/Tokens/Mortos-Vivos/Esqueletos/esqueleto.png").status, 200);
}

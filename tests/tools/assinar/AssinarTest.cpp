// tavro-assinar makes what the self-update accepts: its public key read from
// [Atualiza] Chave and its .sig beside the program.

#include "Atualizacao.h"
#include "Ligacoes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// codigo keeps -1 for a run that gave no exit code of its own, so a crash or a timeout differs
// from the tool's own refusal, which is above 0.
struct Saida {
    int codigo = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends. The arguments go over as a list with no shell between, so paths with
// blanks need no quoting. TAVRO_ASSINAR must expand to a string literal.
Saida Rodar(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TAVRO_ASSINAR), args);
    Saida s;
    // waitForFinished is false both when the program could not start and when 30 seconds ran out;
    // either way, as after a crash, the caller gets code -1 and two empty texts.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.codigo = p.exitCode();
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// A file that cannot be opened and an empty one both give an empty array, so a caller that cares
// about the difference has to check it separately.
QByteArray Ler(const QString &f)
{
    QFile a(f);
    return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper on failure; the calling test goes
// on. The file is flushed and closed when `a` goes out of scope, before the tool reads it.
void Gravar(const QString &f, const QByteArray &b)
{
    QFile a(f);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
    a.write(b);
}

class Assinar : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        secreta = pasta.filePath(QStringLiteral("tavro.chave"));
        programa = pasta.filePath(QStringLiteral("tavro"));
        // The length is passed because the text holds a zero byte, where a plain C string would
        // end: 1 + 17 + 1 + 9 = 28 bytes. The literal is split after \x7f because the E that
        // follows is a hex digit and would join the escape.
        Gravar(programa, QByteArray("\x7f" "ELF programa novo\0com zeros", 28));
    }
    // The reader set by ChaveConfigurada outlives the test that set it, so it is cleared here or
    // the next test would read this one's key.
    void TearDown() override { Shell::Ligacoes().LerConfig = nullptr; }

    // Makes a key pair and answers the printed public key.
    QString NovaChave(const QString &arquivo)
    {
        // The line end is trimmed off so that the text can be compared, measured and put into the
        // configuration as it is.
        const Saida s = Rodar({QStringLiteral("chave"), arquivo});
        EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
        return s.out.trimmed();
    }
    // The key the updater reads when [Atualiza] Chave holds `impressa`.
    static QByteArray ChaveConfigurada(const QString &impressa)
    {
        // The text is captured by value, since the reader is still called after this function's
        // argument is gone. Other settings get the caller's default.
        Shell::Ligacoes().LerConfig = [impressa](const QString &secao, const QString &chave, const QString &padrao) {
            return secao == QLatin1String("Atualiza") && chave == QLatin1String("Chave") ? impressa : padrao;
        };
        return Atualizacao::ChavePublica();
    }

    QTemporaryDir pasta;
    QString secreta;
    QString programa;
};

TEST_F(Assinar, SignedProgramIsAcceptedAndAChangedOneRefused)
{
    const QString impressa = NovaChave(secreta);
    // 64 hex digits stand for the 32 bytes that ChavePublica must give back below.
    EXPECT_EQ(impressa.size(), 64);
    // Owner read/write and nothing for group or others.
    EXPECT_EQ(QFileInfo(secreta).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(Ler(secreta).trimmed().size(), 128);

    const Saida s = Rodar({QStringLiteral("assinar"), programa, secreta});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(impressa)) << "the signer names the key it used";
    const QByteArray sig = Ler(programa + QStringLiteral(".sig"));
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral(".sig.tmp")));

    const QByteArray chave = ChaveConfigurada(impressa);
    ASSERT_EQ(chave.size(), 32);
    const QByteArray conteudo = Ler(programa);
    EXPECT_TRUE(Atualizacao::Assinado(conteudo, sig, chave));

    QByteArray alterado = conteudo;
    // Flipping one bit keeps the length, so the refusal has to come from the content; the next two
    // checks change the length by one byte each way.
    alterado[5] = char(alterado[5] ^ 1);
    EXPECT_FALSE(Atualizacao::Assinado(alterado, sig, chave));
    EXPECT_FALSE(Atualizacao::Assinado(conteudo + "x", sig, chave));
    EXPECT_FALSE(Atualizacao::Assinado(conteudo.chopped(1), sig, chave));

    // A signature made with another key pair does not pass the shipped key.
    const QString outra = pasta.filePath(QStringLiteral("outra.chave"));
    NovaChave(outra);
    // This overwrites the .sig of the first signing, so the file is read again below; `sig` still
    // holds the earlier bytes.
    ASSERT_EQ(Rodar({QStringLiteral("assinar"), programa, outra}).codigo, 0);
    EXPECT_FALSE(Atualizacao::Assinado(conteudo, Ler(programa + QStringLiteral(".sig")), chave));
}

TEST_F(Assinar, AnExistingKeyFileIsNeverReplaced)
{
    const QString impressa = NovaChave(secreta);
    const QByteArray antes = Ler(secreta);
    const Saida s = Rodar({QStringLiteral("chave"), secreta});
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.out.isEmpty()) << "no public key of a key that was not kept";
    EXPECT_EQ(Ler(secreta), antes);
    // And it still signs for the key printed first.
    ASSERT_EQ(Rodar({QStringLiteral("assinar"), programa, secreta}).codigo, 0);
    EXPECT_TRUE(Atualizacao::Assinado(Ler(programa), Ler(programa + QStringLiteral(".sig")), ChaveConfigurada(impressa)));
}

TEST_F(Assinar, BadInputFailsAndWritesNoSignature)
{
    NovaChave(secreta);
    QByteArray corrompida = Ler(secreta).trimmed();
    // Index 100 lies in the second half of the 128 digits. The new digit is still hex and the
    // length stays the same, so only the mismatch between the halves can make the tool fail.
    corrompida[100] = corrompida[100] == '0' ? '1' : '0'; // the public half no longer matches
    const QString arqCorrompida = pasta.filePath(QStringLiteral("corrompida"));
    Gravar(arqCorrompida, corrompida);
    const QString curta = pasta.filePath(QStringLiteral("curta"));
    // The first 100 of 128 digits are valid hex, which leaves the length as the only fault.
    Gravar(curta, Ler(secreta).left(100));
    const QString vazio = pasta.filePath(QStringLiteral("vazio"));
    Gravar(vazio, QByteArray());

    const struct {
        const char *caso;
        QStringList args;
    } casos[] = {
        {"no arguments", {}},
        {"unknown command", {QStringLiteral("verificar"), programa}},
        {"sign without a key file", {QStringLiteral("assinar"), programa}},
        {"missing key file", {QStringLiteral("assinar"), programa, pasta.filePath(QStringLiteral("nenhuma"))}},
        {"short key file", {QStringLiteral("assinar"), programa, curta}},
        {"key whose halves disagree", {QStringLiteral("assinar"), programa, arqCorrompida}},
        {"key file that is not hex", {QStringLiteral("assinar"), programa, programa}},
        {"missing program", {QStringLiteral("assinar"), pasta.filePath(QStringLiteral("nada")), secreta}},
        {"empty program", {QStringLiteral("assinar"), vazio, secreta}},
        {"key into a missing folder", {QStringLiteral("chave"), pasta.filePath(QStringLiteral("x/y/chave"))}},
    };
    for (const auto &c : casos) {
        const Saida s = Rodar(c.args);
        // Above 0 and not merely different from 0: the -1 of a crash or timeout must not pass for
        // a clean refusal.
        EXPECT_GT(s.codigo, 0) << c.caso;
        EXPECT_FALSE(s.err.isEmpty()) << c.caso;
    }
    // No run in this test may sign successfully, so a .sig found here could only come from one of
    // the failed rows.
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral(".sig")));
    EXPECT_FALSE(QFile::exists(vazio + QStringLiteral(".sig")));
}

}

/*
 * Replaces the program file with a newer signed one and moves the local rules database forward row
 * by row. Instalar fetches program and signature through Baixar, checks length, then signature,
 * and swaps files by renaming, so the program in place stays untouched until the checks pass.
 * LoteBD asks UltimaAplicada where the database stands, fetches the rows after that point and
 * hands them to Aplicar, which stores the row's id in controle along with its change. That stored
 * id is what links one batch to the next.
 */
#include "Atualizacao.h"

#include "Consulta.h"
#include "EsperaChamada.h"
#include "Ligacoes.h"
#include "SqlComando.h"
#include "Tags.h"
#include "Texto.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <sodium.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace Atualizacao {

namespace {

// Shipped with the program; a release may ship other values in [Atualiza].
const char *const kLojaPadrao = "";
const char *const kChavePadrao = "";

std::runtime_error Erro(const QString &texto)
{
    return std::runtime_error(texto.toStdString());
}

// Writes the body to destino as it arrives while a local event loop waits, and judges the answer
// afterwards. On a throw, a partial file or the body of an error answer stays in destino; deleting
// it is the caller's job, as in Instalar's catch.
qint64 Baixar(const QString &url, const QString &destino, const TProgresso &progresso, qint64 *anunciado)
{
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Erro(QStringLiteral("Não foi possível gravar %1: %2").arg(destino, arquivo.errorString()));

    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setProtocol(QSsl::TlsV1_2OrLater);
    req.setSslConfiguration(ssl);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(120000);
    // Declared after nam so that it is destroyed first. The manager is the reply's parent: going
    // first, it would delete the reply, and this pointer would then delete it again.
    std::unique_ptr<QNetworkReply> r(nam.get(req));
    qint64 gravados = 0;
    bool falhaGravar = false;
    // Emptying the buffer at each signal keeps a large file out of memory. A short write is just
    // noted, since exceptions must not pass through Qt's signal delivery.
    QObject::connect(r.get(), &QNetworkReply::readyRead, r.get(), [&] {
        const QByteArray parte = r->readAll();
        if (arquivo.write(parte) != parte.size())
            falhaGravar = true;
        gravados += parte.size();
    });
    QObject::connect(r.get(), &QNetworkReply::downloadProgress, r.get(), [&](qint64 recebidos, qint64 total) {
        if (total > 0 && progresso)
            progresso(recebidos, total);
    });
    const Uteis::TEsperaChamada espera;
    QEventLoop loop;
    QObject::connect(r.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A finished reply does not emit finished again, so entering the loop then would wait without
    // end. Excluding user input keeps clicks from starting other work during the wait.
    if (!r->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray resto = r->readAll();
    if (arquivo.write(resto) != resto.size())
        falhaGravar = true;
    gravados += resto.size();
    arquivo.close();

    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The attribute is absent, hence 0, when no HTTP answer came at all, as after a failed name
    // lookup.
    if (status == 0)
        throw Erro(r->errorString());
    if (status != 200)
        throw Erro(QString::asprintf("Falha HTTP %d: %s", status,
                                     r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toUtf8().constData()));
    // Tested apart from the size, because gravados counts bytes received: a full disk would not
    // show in the comparison below.
    if (falhaGravar)
        throw Erro(QStringLiteral("Não foi possível gravar %1").arg(destino));
    const QVariant cabecalho = r->header(QNetworkRequest::ContentLengthHeader);
    // With no announced length this is -1 and just the network error decides; with 1000 announced,
    // 900 received raises.
    const qint64 total = cabecalho.isValid() ? cabecalho.toLongLong() : -1;
    if (r->error() != QNetworkReply::NoError || (total >= 0 && gravados != total))
        throw Erro(QStringLiteral("Download incompleto: %1 de %2 bytes").arg(gravados).arg(total));
    if (anunciado)
        *anunciado = total;
    if (progresso)
        progresso(gravados, gravados);
    return gravados;
}

QByteArray DeHex(const QByteArray &texto)
{
    return QByteArray::fromHex(texto.trimmed());
}

}

qint64 NumeroVersao(const QString &versao)
{
    const QString d = Uteis::DigitsOnly(versao);
    bool ok = false;
    // Eighteen digits always fit in a qint64, so the cut rules out overflow. An empty digit text
    // fails the conversion and gives 0.
    const qint64 n = d.left(18).toLongLong(&ok);
    return ok ? n : 0;
}

bool MaisNova(const QString &atual, const QString &nova)
{
    // Both texts need zero-padded parts in the same layout: 26.06.11 against 26.07.01 compares
    // 260611 < 260701. Equal versions answer false.
    return NumeroVersao(atual) < NumeroVersao(nova);
}

QString Loja()
{
    const QString l = Shell::LerConfig(QStringLiteral("Atualiza"), QStringLiteral("Loja"), QLatin1String(kLojaPadrao));
    return l.endsWith(QLatin1Char('/')) ? l.chopped(1) : l;
}

QByteArray ChavePublica()
{
    return DeHex(Shell::LerConfig(QStringLiteral("Atualiza"), QStringLiteral("Chave"), QLatin1String(kChavePadrao)).toLatin1());
}

void Download(const QString &url, const QString &destino, const TProgresso &progresso)
{
    Baixar(url, destino, progresso, nullptr);
}

bool Assinado(const QByteArray &conteudo, const QByteArray &assinatura, const QByteArray &chavePublica)
{
    // sodium_init answers 1 when it has already run, so just a negative value is a failure. The
    // key size is checked here because the verify call reads a fixed number of bytes from a bare
    // pointer.
    if (sodium_init() < 0 || chavePublica.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    QByteArray sig = assinatura.trimmed();
    if (sig.size() == 2 * crypto_sign_BYTES)
        sig = QByteArray::fromHex(sig);
    // fromHex skips characters that are not hex digits, so a 128-character text with stray ones
    // comes out short and is refused here.
    if (sig.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                       reinterpret_cast<const unsigned char *>(conteudo.constData()),
                                       quint64(conteudo.size()),
                                       reinterpret_cast<const unsigned char *>(chavePublica.constData()))
        == 0;
}

QString Instalar(const QString &loja, const QByteArray &chavePublica, const QString &programa,
                 const QString &versaoAtual, const TProgresso &progresso)
{
    if (loja.trimmed().isEmpty())
        return QStringLiteral("O endereço das novas versões não está configurado.");
    if (chavePublica.size() != crypto_sign_PUBLICKEYBYTES)
        return QStringLiteral("A chave que confere as novas versões não está configurada.");
    const QFileInfo info(programa);
    const QString pasta = info.absolutePath() + QLatin1Char('/');
    const QString nome = info.fileName();
    const QString novo = pasta + nome + QStringLiteral("_New");
    // For a program App at version 26.06.11 this is App26.06.11. QFile::rename does not overwrite,
    // so an older file of this name has to go first.
    const QString anterior = pasta + nome + versaoAtual;
    // Leftovers of an earlier update.
    QFile::remove(anterior);
    QFile::remove(novo);

    const QString base = loja + QStringLiteral("/Versao/") + nome;
    qint64 anunciado = -1;
    QByteArray assinatura;
    try {
        Baixar(base, novo, progresso, &anunciado);
        const QString arqSig = novo + QStringLiteral(".sig");
        Baixar(base + QStringLiteral(".sig"), arqSig, {}, nullptr);
        QFile s(arqSig);
        // If the file cannot be opened, assinatura stays empty and Assinado refuses it by its
        // size.
        if (s.open(QIODevice::ReadOnly))
            assinatura = s.read(4096);
        s.close();
        QFile::remove(arqSig);
    } catch (const std::exception &e) {
        QFile::remove(novo);
        QFile::remove(novo + QStringLiteral(".sig"));
        return QString::fromUtf8(e.what());
    }

    QFile f(novo);
    if (!f.open(QIODevice::ReadOnly)) {
        QFile::remove(novo);
        return QStringLiteral("Não foi possível ler a nova versão.");
    }
    const QByteArray conteudo = f.readAll();
    f.close();
    // A program whose length was not announced, or arrived short, is never installed.
    if (anunciado <= 0 || conteudo.size() != anunciado) {
        QFile::remove(novo);
        return QStringLiteral("A nova versão chegou incompleta.");
    }
    if (!Assinado(conteudo, assinatura, chavePublica)) {
        QFile::remove(novo);
        return QStringLiteral("A assinatura da nova versão não confere; ela foi descartada.");
    }

    // Done while programa still names the current file, whose permissions the new one takes over.
    QFile::setPermissions(novo, QFile::permissions(programa) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    // The current file is moved aside because Windows lets a running executable be renamed but not
    // overwritten.
    if (!QFile::rename(programa, anterior)) {
        QFile::remove(novo);
        return QStringLiteral("Não foi possível guardar a versão atual.");
    }
    // Between the two renames no file bears the program's name, so a failure here has to move the
    // old one back.
    if (!QFile::rename(novo, programa)) {
        QFile::rename(anterior, programa);
        QFile::remove(novo);
        return QStringLiteral("Não foi possível instalar a nova versão.");
    }
    return QString();
}

QList<TLinha> LerLinhas(const QString &registro)
{
    QList<TLinha> out;
    Uteis::RecordReader r(registro);
    while (r.next()) {
        TLinha l;
        l.id = r.value(u"ID").trimmed().toLongLong();
        l.sql = r.value(u"SQLEXEC");
        l.tabela = r.value(u"TABELA").trimmed();
        l.idTab = r.value(u"ID_TAB").trimmed();
        out << l;
    }
    return out;
}

namespace {

// The name of a local table as the database spells it; empty when there is none.
QString TabelaLocal(sqlite3 *db, const QString &nome)
{
    Sql::Comando q(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    q.bind(1, nome);
    return q.step() ? q.texto(0) : QString();
}

// A row has one of two forms. With a table and an idTab of digits alone, say 12, sql is the new
// DESCRICAO of the record with ID 12. Otherwise, as with an empty idTab or 12a, sql is run as a
// statement.
void Aplicar(sqlite3 *db, const TLinha &l)
{
    const bool soDigitos = !l.idTab.isEmpty() && Uteis::DigitsOnly(l.idTab) == l.idTab;
    if (!l.tabela.isEmpty() && soDigitos) {
        // A new description: the named table must be one of ours.
        const QString tabela = TabelaLocal(db, l.tabela);
        if (tabela.isEmpty())
            throw Erro(QStringLiteral("tabela local inexistente: %1").arg(l.tabela));
        // A table name cannot be a bound parameter, so it enters the text as a quoted identifier
        // with inner quotes doubled; the values are bound.
        Sql::Comando q(db, QStringLiteral("UPDATE \"%1\" SET DESCRICAO = ?1 WHERE ID = ?2")
                               .arg(QString(tabela).replace(QLatin1Char('"'), QLatin1String("\"\""))));
        q.bind(1, l.sql).bind(2, l.idTab.toLongLong()).run();
    } else {
        // Exactly one statement: a second one in the same text is refused.
        Sql::Comando(db, l.sql).step();
    }
}

// Moves the marker that UltimaAplicada reads. The UPDATE must come first: if it matched nothing,
// changes() is 0 and the INSERT creates row 1; otherwise the INSERT selects no row.
void Registrar(sqlite3 *db, qint64 id)
{
    const QString agora = Uteis::SqlDateTime(QDateTime::currentDateTime(), false);
    for (const char *sql : {"UPDATE controle SET ID_ATU = ?1, DATA_AT = ?2 WHERE ID = 1",
                            "INSERT INTO controle (ID, ID_ATU, DATA_AT) SELECT 1, ?1, ?2 WHERE changes() = 0"})
        Sql::Comando(db, sql).bind(1, id).bind(2, agora).run();
}

}

qint64 UltimaAplicada(sqlite3 *db)
{
    if (!db)
        throw Erro(QStringLiteral("O banco de regras local (dd.dll) não pôde ser aberto."));
    try {
        Sql::Comando q(db, "SELECT ID_ATU FROM controle WHERE ID = 1");
        return q.step() ? q.inteiro(0) : 0;
    } catch (const Sql::Erro &e) {
        throw Erro(QStringLiteral("Banco local sem a tabela controle: %1").arg(e.mensagem));
    }
}

int Aplicar(sqlite3 *db, const QList<TLinha> &linhas, QString *erro, const std::function<void(const TLinha &)> &antes)
{
    int aplicadas = 0;
    for (const TLinha &l : linhas) {
        if (antes)
            antes(l);
        try {
            // Change and marker share one savepoint, confirmed after both. A marker without its
            // change would skip the row for good; a change without its marker would be run again.
            Sql::Savepoint sp([db](const QString &sql) { return Sql::Comando(db, sql); }, QStringLiteral("atualiza"));
            Aplicar(db, l);
            Registrar(db, l.id);
            sp.confirma();
            ++aplicadas;
        } catch (const std::exception &e) {
            if (erro)
                *erro = QStringLiteral("atualização %1: %2").arg(l.id).arg(QString::fromUtf8(e.what()));
            // Going on would move ID_ATU past the failed row; stopping makes the next batch begin
            // with it.
            return aplicadas;
        }
    }
    return aplicadas;
}

// Failures reach the caller in two ways: a missing database or controle table raises from
// UltimaAplicada, while a failing row answers -1.
int LoteBD(sqlite3 *db, QString *erro, const std::function<void(const QString &)> &status)
{
    // Row 1 holds the newest version's notes, never a statement.
    const qint64 desde = qMax<qint64>(UltimaAplicada(db), 1);
    const QString maior = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("atualiza"),
                                                          QStringLiteral("ID"), QStringLiteral("ID > 0 order by ID desc"),
                                                          QStringLiteral("1")),
                                        QStringLiteral("ID"))
                              .trimmed();
    // Ascending order is essential, because ID_ATU is a single number: with 41 stored, the batch
    // takes ids above 41, and the marker must not overtake a waiting row.
    const QList<TLinha> lote = LerLinhas(Uteis::SelectRows(
        QStringLiteral("logins"), QStringLiteral("atualiza"), QStringLiteral("ID,SQLEXEC,TABELA,ID_TAB"),
        QStringLiteral("ID > %1 order by ID").arg(desde), QStringLiteral("10")));
    QString falha;
    const int n = Aplicar(db, lote, &falha, [&](const TLinha &l) {
        if (status)
            status(QStringLiteral("Atualizando Banco (%1/%2)").arg(l.id).arg(maior));
    });
    if (!falha.isEmpty()) {
        if (erro)
            *erro = falha;
        // Rows applied before the failing one stay applied and recorded, though their count is not
        // returned.
        return -1;
    }
    return n;
}

}

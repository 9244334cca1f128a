#include "Stores.h"

#include "DocumentStore.h"
#include "Sessao.h"
#include "Trace.h"

#include <QFile>
#include <functional>
#include <QSaveFile>
#include <array>
#include <stdexcept>

namespace Uteis {

namespace {

std::array<IniStore, 8> &stores()
{
    static std::array<IniStore, 8> s;
    return s;
}

std::function<void(const QString &)> &alertaFn()
{
    static std::function<void(const QString &)> f;
    return f;
}

void alerta(const QString &texto)
{
    if (alertaFn())
        alertaFn()(texto);
    else
        AppendError(texto);
}

QString blanks(QString name)
{
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

void erro(const QString &rotina, const QString &msg)
{
    AppendError(ProcAtual() + QStringLiteral(" - ") + rotina + QStringLiteral(": ") + msg);
}

IDocumentStore &ds()
{
    IDocumentStore *d = DocumentStore();
    if (!d)
        throw std::runtime_error("sem acesso aos dados do servidor");
    return *d;
}

std::optional<QString> lerColuna(const QString &tabela, const QString &coluna, qint64 id)
{
    const auto row = ds().lerLinha(tabela, {coluna}, id);
    if (!row)
        return std::nullopt;
    return row->value(coluna.toUpper());
}

const QString T_CAMPANHA = QStringLiteral("campanha");
const QString T_PERSONAGEM = QStringLiteral("personagem");
const QString T_LOCAL = QStringLiteral("local");

// Loads one column into a store. A missing row loads an empty document; a failure
// empties the store and marks it unloaded, so that no saver writes what it held before
// into another row.
bool carrega(const QString &rotina, IniStore &store, const QString &tabela, const QString &coluna, qint64 id,
             bool *semLinha = nullptr, const std::function<std::optional<QString>()> &ler = {})
{
    try {
        const auto text = ler ? ler() : lerColuna(tabela, coluna, id);
        if (semLinha)
            *semLinha = !text;
        store.carrega(tabela, coluna, id, text.value_or(QString()));
        return true;
    } catch (const std::exception &e) {
        store.falhou();
        erro(rotina, QString::fromUtf8(e.what()));
    } catch (...) {
        store.falhou();
        erro(rotina, QStringLiteral("falha desconhecida"));
    }
    return false;
}

QString &falhaGravacao()
{
    static QString f;
    return f;
}

// Why a save failed, for the user; the log keeps the routine's name beside it.
void falha(const QString &rotina, const QString &motivo)
{
    falhaGravacao() = motivo;
    erro(rotina, motivo);
}

bool semRegistro()
{
    falhaGravacao() = QStringLiteral("nenhum registro aberto; nada foi gravado");
    return false;
}

// A saver's guard refused the store: the user is told what was not saved and why, in his
// words; where in the program it happened goes to the log only.
void recusa(const QString &rotina, const QString &coluna, const QString &texto, const QString &aviso)
{
    falhaGravacao() = aviso;
    erro(rotina, QStringLiteral("campanha.") + coluna + QStringLiteral(" recusado com ") + QString::number(texto.size())
                     + QStringLiteral(" caracteres (anterior: ") + ProcAnterior() + QStringLiteral(")"));
    alerta(aviso);
}

// The server's name of the document kept in a column.
QString documento(const QString &tabela, const QString &coluna)
{
    if (tabela == T_PERSONAGEM)
        return QStringLiteral("FICHA");
    if (tabela == T_LOCAL)
        return QStringLiteral("LOCAL");
    return coluna.toUpper();
}

// Saves a store into one column. Two copies may save the same document: the server
// replays this copy's changes since it loaded (keys written, keys deleted, sections
// erased) on the document as stored at that moment, in one step, so neither copy
// loses the other's changes. A store loaded from another row, or cleared, is a
// document of its own and replaces the row's whole.
bool grava(const QString &rotina, IniStore &store, const QString &tabela, const QString &coluna, qint64 id)
{
    falhaGravacao().clear();
    if (store.estado() == IniStore::Estado::NaoCarregado) {
        falha(rotina, QStringLiteral("o documento não foi carregado; nada foi gravado"));
        return false;
    }
    try {
        const QList<IniOperacao> ops = store.vemDe(tabela, coluna, id)
                                           ? store.alteracoes()
                                           : QList<IniOperacao>{{QStringLiteral("S"), QString(), QString(),
                                                                 store.doc.text()}};
        IniDocument escrito;
        escrito.setText(ds().alterarDocumento(documento(tabela, coluna), id, ops));
        store.salvo(tabela, coluna, id, escrito);
        return true;
    } catch (const std::exception &e) {
        falha(rotina, QString::fromUtf8(e.what()));
    } catch (...) {
        falha(rotina, QStringLiteral("falha desconhecida"));
    }
    return false;
}

std::optional<Doc> docLocal(const QString &tipo)
{
    if (tipo == QLatin1String("Mundo"))
        return Doc::Mundo;
    if (tipo == QLatin1String("Cidade"))
        return Doc::Cidade;
    if (tipo == QLatin1String("Comercio"))
        return Doc::Comercio;
    return std::nullopt;
}

}

std::optional<qint64> IdValido(const QString &id)
{
    bool ok = false;
    const qint64 v = id.toLongLong(&ok);
    if (!ok || v == 0)
        return std::nullopt;
    return v;
}

void CreateStores() { stores(); }

IniStore &Store(Doc d) { return stores()[static_cast<size_t>(d)]; }

QString &CenaVTT()
{
    static QString s;
    return s;
}

void SetAlerta(std::function<void(const QString &)> f) { alertaFn() = std::move(f); }

QString &FalhaGravacao() { return falhaGravacao(); }

QString MemIniOp(IniStore &store, const QString &op, const QString &secao, const QString &chave,
                 const QString &valor)
{
    const QString s = blanks(secao), k = blanks(chave);
    const QString o = op.toUpper();
    if (o == QLatin1String("L"))
        return store.doc.value(s, k, valor);
    if (o == QLatin1String("G"))
        store.grava(s, k, valor);
    else if (o == QLatin1String("D"))
        store.apaga(s, k);
    else if (o == QLatin1String("E"))
        store.apagaSecao(s);
    else if (o == QLatin1String("R"))
        return store.doc.keys(s).join(QLatin1Char(';'));
    return QString();
}

QString MemIniOp(Doc d, const QString &op, const QString &secao, const QString &chave, const QString &valor)
{
    return MemIniOp(Store(d), op, secao, chave, valor);
}

QString IniFileOp(const QString &arquivo, const QString &op, const QString &secao, const QString &chave,
                  const QString &valor)
{
    if (arquivo.contains(QLatin1Char('/')) || arquivo.contains(QLatin1Char('\\')))
        throw std::runtime_error("nome de arquivo de configuração inválido");
    const QString path = Sessao().vPasta + arquivo + QStringLiteral(".ini");
    const QString s = blanks(secao), k = blanks(chave);
    const QString o = op.toUpper();

    IniDocument doc;
    bool ilegivel = false;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            doc.setText(QString::fromUtf8(f.readAll()));
        else
            ilegivel = f.exists();
    }
    if (o == QLatin1String("L"))
        return doc.value(s, k, valor);
    // Writing what little we know over a file we could not read would lose its other keys.
    if (ilegivel)
        throw std::runtime_error(QStringLiteral("Não foi possível ler %1").arg(path).toStdString());

    const QString antes = doc.text();
    if (o == QLatin1String("G"))
        doc.setValue(s, k, valor);
    else if (o == QLatin1String("D"))
        doc.deleteKey(s, k);
    else if (o == QLatin1String("E"))
        doc.eraseSection(s);
    else
        return QString();
    const QString depois = doc.text();
    if (depois == antes && o != QLatin1String("G"))
        return QString();

    // Replaced whole through a temporary file: a copy reading at the same time never
    // sees half a file. It holds the remembered login, so only its user may read it.
    QSaveFile f(path);
    const auto soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(soDono) || f.write(depois.toUtf8()) < 0 || !f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2").arg(path, f.errorString()).toStdString());
    QFile::setPermissions(path, soDono);
    return QString();
}

bool LerINI()
{
    Trace(QStringLiteral("Uteis.LerINI"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return false;
    return carrega(QStringLiteral("LerINI"), Store(Doc::Ini), T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id);
}

bool LerINI(IniStore &store)
{
    Trace(QStringLiteral("Uteis.LerINI"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return false;
    return carrega(QStringLiteral("LerINI"), store, T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id);
}

bool LerMST()
{
    Trace(QStringLiteral("Uteis.LerMST"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return false;
    return carrega(QStringLiteral("LerMST"), Store(Doc::Mst), T_CAMPANHA, QStringLiteral("MESTRE"), *id);
}

bool LerPer(const QString &idTexto)
{
    Trace(QStringLiteral("Uteis.LerPer"));
    const auto id = IdValido(idTexto);
    if (!id)
        return false;
    bool semLinha = false;
    const bool ok = carrega(QStringLiteral("LerPER"), Store(Doc::Ficha), T_PERSONAGEM, QStringLiteral("FICHA"), *id,
                            &semLinha);
    bool cmpOk = false;
    if (ok && semLinha && Sessao().vID_CMP.toLongLong(&cmpOk) > 0 && cmpOk)
        Sessao().vPerNovo = true;
    return ok;
}

bool LerPer(IniStore &store, const QString &idTexto)
{
    Trace(QStringLiteral("Uteis.LerPer"));
    const auto id = IdValido(idTexto);
    if (!id)
        return false;
    return carrega(QStringLiteral("LerPER"), store, T_PERSONAGEM, QStringLiteral("FICHA"), *id);
}

bool LerLocal(const QString &idTexto, const QString &tipo)
{
    Trace(QStringLiteral("Uteis.LerLocal"));
    const auto id = IdValido(idTexto);
    const auto doc = docLocal(tipo);
    if (!id || !doc)
        return false;
    const auto cmp = IdValido(Sessao().vID_CMP);
    if (*doc != Doc::Cidade || !cmp)
        return carrega(QStringLiteral("LerLocal"), Store(*doc), T_LOCAL, QStringLiteral("CONFIG"), *id);
    // A city is read for the campaign: the server decides how much of it the user sees.
    return carrega(QStringLiteral("LerLocal"), Store(*doc), T_LOCAL, QStringLiteral("CONFIG"), *id, nullptr,
                   [&]() -> std::optional<QString> {
                       const auto row = ds().lerCidade(*id, *cmp);
                       if (!row)
                           return std::nullopt;
                       return row->value(QStringLiteral("CONFIG"));
                   });
}

bool LerVTT()
{
    Trace(QStringLiteral("Uteis.LerVTT"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return false;
    IniStore &store = Store(Doc::Vtt);
    const QString coluna = QStringLiteral("VTT");
    bool ok = false;
    try {
        const QString proprio = lerColuna(T_CAMPANHA, coluna, *id).value_or(QString());
        if (!IniDocument::trimControls(proprio).isEmpty())
            store.carrega(T_CAMPANHA, coluna, *id, proprio);
        else
            // New to this campaign's row: its first save writes every key.
            store.carrega(T_CAMPANHA, coluna, *id, ModeloVTT(), proprio);
        ok = true;
    } catch (const std::exception &e) {
        store.falhou();
        erro(QStringLiteral("LerVTT"), QString::fromUtf8(e.what()));
    } catch (...) {
        store.falhou();
        erro(QStringLiteral("LerVTT"), QStringLiteral("falha desconhecida"));
    }
    CenaVTT() = MemIniOp(store, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Cena"));
    return ok;
}

QString ModeloVTT()
{
    static const QString modelo = [] {
        QFile f(QStringLiteral(":/modelos/cena-modelo.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    return modelo;
}

void ReiniciaVTT()
{
    Trace(QStringLiteral("Uteis.ReiniciaVTT"));
    IniStore &store = Store(Doc::Vtt);
    // A cleared store is a document of its own: its save replaces the row whole.
    store.limpa();
    store.doc.setText(ModeloVTT());
    MemIniOp(store, QStringLiteral("G"), QStringLiteral("Geral"), QStringLiteral("Seguranca"),
             QStringLiteral("Marcador de Segurança"));
    CenaVTT() = MemIniOp(store, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Cena"));
}

bool GravaConf()
{
    Trace(QStringLiteral("Uteis.GravaConf"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return semRegistro();
    return grava(QStringLiteral("GravaConf"), Store(Doc::Conf), T_CAMPANHA, QStringLiteral("CONFIGS"), *id);
}

bool GravaINI()
{
    Trace(QStringLiteral("Uteis.GravaINI"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return semRegistro();
    IniStore &store = Store(Doc::Ini);
    // The tracker writes the marker every time it opens. A store that neither holds this
    // campaign's combat as loaded from the server nor carries the marker was emptied under
    // the tracker, and saved whole it would wipe the combat. A store loaded again from the
    // server (the tracker reloads it before most changes) is the combat itself, marker or
    // not; an emptied combat is short and must still be saved.
    if (Sessao().CallingFormName == QLatin1String("FrmINI")
        && !store.vemDe(T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id)
        && MemIniOp(store, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Seguranca"))
               != QStringLiteral("Marcador de Segurança")) {
        recusa(QStringLiteral("GravaINI"), QStringLiteral("INICIATIVAS"), store.doc.text(),
               QStringLiteral("O combate NÃO foi salvo no servidor: os dados do combate foram limpos com o controle "
                              "de iniciativas aberto. Feche e abra o controle de iniciativas para carregá-los de novo."));
        return false;
    }
    return grava(QStringLiteral("GravaINI"), store, T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id);
}

bool GravaINI(IniStore &store)
{
    Trace(QStringLiteral("Uteis.GravaINI"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return semRegistro();
    // Saved whole, a copy that never held this row's document would replace it.
    if (!store.vemDe(T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id)) {
        falha(QStringLiteral("GravaINI"), QStringLiteral("o documento não é o desta campanha; nada foi gravado"));
        return false;
    }
    return grava(QStringLiteral("GravaINI"), store, T_CAMPANHA, QStringLiteral("INICIATIVAS"), *id);
}

bool GravaMST()
{
    Trace(QStringLiteral("Uteis.GravaMST"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return semRegistro();
    return grava(QStringLiteral("GravaMST"), Store(Doc::Mst), T_CAMPANHA, QStringLiteral("MESTRE"), *id);
}

bool GravaVTT()
{
    Trace(QStringLiteral("Uteis.GravaVTT"));
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return semRegistro();
    IniStore &store = Store(Doc::Vtt);
    // Only a store the game master's tabletop opened carries the marker. Only the changes
    // since the load travel, so a short document cuts nothing short on the server.
    if (MemIniOp(store, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Seguranca"))
        != QStringLiteral("Marcador de Segurança")) {
        recusa(QStringLiteral("GravaVTT"), QStringLiteral("VTT"), store.doc.text(),
               QStringLiteral("O tabuleiro NÃO foi salvo no servidor: só o tabuleiro aberto pelo mestre, com as cenas "
                              "desta campanha, grava as cenas."));
        return false;
    }
    // Stamped after a load that failed: empty, it would stand for the campaign's scenes.
    if (store.estado() == IniStore::Estado::NaoCarregado) {
        recusa(QStringLiteral("GravaVTT"), QStringLiteral("VTT"), store.doc.text(),
               QStringLiteral("O tabuleiro NÃO foi salvo no servidor: as cenas desta campanha não foram carregadas. "
                              "Feche e abra o tabuleiro para carregá-las de novo."));
        return false;
    }
    return grava(QStringLiteral("GravaVTT"), store, T_CAMPANHA, QStringLiteral("VTT"), *id);
}

bool GravaFicha(const QString &idTexto)
{
    Trace(QStringLiteral("Uteis.GravaFicha"));
    const auto id = IdValido(idTexto);
    if (!id)
        return semRegistro();
    return grava(QStringLiteral("GravaFicha"), Store(Doc::Ficha), T_PERSONAGEM, QStringLiteral("FICHA"), *id);
}

bool GravaFicha(IniStore &store, const QString &idTexto)
{
    Trace(QStringLiteral("Uteis.GravaFicha"));
    const auto id = IdValido(idTexto);
    if (!id)
        return semRegistro();
    return grava(QStringLiteral("GravaFicha"), store, T_PERSONAGEM, QStringLiteral("FICHA"), *id);
}

bool GravaLocal(const QString &idTexto, const QString &tipo)
{
    Trace(QStringLiteral("Uteis.GravaLocal"));
    const auto id = IdValido(idTexto);
    const auto doc = docLocal(tipo);
    if (!id || !doc)
        return semRegistro();
    return grava(QStringLiteral("GravaLocal"), Store(*doc), T_LOCAL, QStringLiteral("CONFIG"), *id);
}

void CopiaSecao(IniStore &origem, IniStore &destino, const QString &secao, const QString &novaSecao)
{
    Trace(QStringLiteral("Uteis.CopiaSecao"));
    for (const QString &k : origem.doc.keys(secao))
        destino.grava(novaSecao, k, origem.doc.value(secao, k));
}

}

/*
 * Creates a player's character on the server and makes it the session's open one. Cria checks the
 * request, resets the session, has InsereLinha make the row and Grava fill it with sheet, hit
 * points, items and, in a campaign, experience. They share Sessao(), above all vID_CMP, which
 * InsereLinha sets and Grava reads. A std::exception out of Grava makes Cria ask for the row's
 * deletion and clear the session. An empty return means success; otherwise it is the message to
 * show.
 */
#include "GravaCriacao.h"

#include "Campanha.h"
#include "Consulta.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <stdexcept>

namespace {

// Tells a usable id from blank or non-numeric text and from the "0" that stands for none.
bool Positivo(const QString &texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

void Etapa(const QString &nome)
{
    if (const auto &g = CriacaoRapida::GanchoEtapa())
        g(nome);
}

// Turns a false result into the exception Cria catches, so a failed read or write leads to the
// undo steps.
void Exige(bool ok, const char *mensagem)
{
    if (!ok)
        throw std::runtime_error(mensagem);
}

// The row, as the hub's name-only creation inserts it: in a campaign only through the
// invitation the user accepted (Cria refuses a campaign without one).
QString InsereLinha(const QString &nome)
{
    TSessao &s = Sessao();
    const QString convite = s.vID_CMPConvite.trimmed();
    if (Positivo(convite)) {
        // The server creates the character and closes the invitation in one step.
        const QString id = QString::number(Uteis::ServerCall(QStringLiteral("EntrarCampanha"),
                                                             QJsonArray{s.vID_Convite.trimmed(), QStringLiteral("0"), nome})
                                               .toVariant()
                                               .toLongLong());
        s.vID_CMP = convite;
        Uteis::LogCampaign(convite, s.vUsuario, nome, QStringLiteral("Criou o Personagem para a Campanha"));
        return id;
    }
    // Set outside a campaign too: the value goes into the item rows and makes Grava skip the
    // experience.
    s.vID_CMP = QStringLiteral("0");
    return QString::number(Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("0"),
                                             QStringLiteral("ID_USU,TP,Nome"),
                                             QStringList{s.vID_USU, QStringLiteral("PDJ"), nome}));
}

void Grava(const TEntradaCriacao &e, const TDado &dado, const QString &id)
{
    TSessao &s = Sessao();
    // Leftovers of an earlier character that had the same id.
    Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = ")
                            + Uteis::QuotedStr(QStringLiteral("PDJ_") + id));
    for (const char *tabela : {"ativos", "itens", "callback"})
        Uteis::ServerExec(QStringLiteral("Delete from Campanha.%1 Where ID_PER = ").arg(QLatin1String(tabela)) + id);

    // The sheet is read before the keys are set, because MemIniOp changes the loaded document and
    // GravaFicha stores it afterwards.
    Exige(Uteis::LerPer(id), "Não foi possível ler a ficha do novo personagem.");
    Etapa(QStringLiteral("ficha"));
    const TCriacao c = CriacaoRapida::Monta(e, dado, [](const QString &idMonstro) {
        return Uteis::LookupName(QStringLiteral("imagens"), QStringLiteral("monstro"), QStringLiteral("IMAGEM"), idMonstro);
    });
    for (const TChaveFicha &k : c.ficha)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), k.secao, k.chave, k.valor);
    s.vNomePer = e.nome;

    Etapa(QStringLiteral("pv"));
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, QStringLiteral("PV"),
                      QStringList{QString::number(c.pv)});
    Etapa(QStringLiteral("itens"));
    for (const TLinhaLivro &r : c.livro)
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("0"), r.Campos(),
                          r.Valores(s.vID_CMP, id));
    Exige(Uteis::GravaFicha(id), "Não foi possível gravar a ficha do novo personagem.");
    Etapa(QStringLiteral("gravada"));

    if (Positivo(s.vID_CMP)) {
        Etapa(QStringLiteral("conf"));
        // The campaign's stored document first: only the new character's keys change.
        Uteis::LerConf();
        // Both keys start from the same number: with 1001, XPs gets 1001 followed by a zero date
        // and XPTotal gets 1001 alone.
        const QString xp = QString::number(c.xp);
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPs"), id,
                        xp + QStringLiteral("<I>00/00/0000|"));
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPTotal"), id, xp);
        Exige(Uteis::GravaConf(), "Não foi possível gravar a experiência do novo personagem na campanha.");
    }
    // Handed over last, so a step that throws leaves no choices pending for a character that is
    // being undone.
    s.vPendentes = c.pendentes;
}

}

namespace CriacaoRapida {

// Returns a reference to one function kept for the whole run: a hook is installed by assignment
// and stays until replaced. A std::exception thrown by it during Grava also ends in Cria's undo.
std::function<void(const QString &)> &GanchoEtapa()
{
    static std::function<void(const QString &)> g;
    return g;
}

QString Cria(const TEntradaCriacao &e, const TDado &dado)
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnCriarClick"));
    // This check and the next come before any change, so a refusal leaves the session as it was.
    if (const QString falta = Falta(e.lista); !falta.isEmpty())
        return falta;
    TSessao &s = Sessao();
    if (Positivo(s.vID_CMPConvite) && !Positivo(s.vID_Convite))
        return QStringLiteral("O convite desta campanha não foi encontrado: abra os seus convites e aceite-o de novo "
                              "para criar o personagem nela.");
    Uteis::LimpaPer();
    s.vPendentes.clear();
    s.vMestre = false;
    s.vID_PER = QStringLiteral("0");
    const QString id = InsereLinha(e.nome);
    // A zero or non-numeric answer from the server ends here, before there is a row to delete.
    if (!Positivo(id)) {
        s.vID_PER.clear();
        return QStringLiteral("O servidor não criou o personagem.");
    }
    s.vID_PER = id;
    try {
        Grava(e, dado, id);
    } catch (const std::exception &erro) {
        QString mensagem = QString::fromUtf8(erro.what());
        // Nothing half made stays: the row and whatever was written with it go.
        try {
            // Has its own try so that a failure is added to the first message and does not replace
            // it. If the deletion throws, the invitation is not reset either.
            Uteis::ServerCall(QStringLiteral("ExcluirPersonagem"), QJsonArray{id});
            // The invitation goes back to "accepted, no character yet", so creating again works.
            if (Positivo(s.vID_CMPConvite) && Positivo(s.vID_Convite))
                Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), s.vID_Convite.trimmed(),
                                  QStringLiteral("SIT"), QStringList{QStringLiteral("5")});
        } catch (const std::exception &x) {
            mensagem += QStringLiteral("\nO personagem incompleto não pôde ser excluído: ") + QString::fromUtf8(x.what());
        }
        Uteis::LimpaPer();
        s.vPendentes.clear();
        s.vID_PER.clear();
        // An empty message has to be replaced, since an empty return would read as success. The
        // invitation ids are kept, so a new attempt goes to the same campaign.
        return mensagem.isEmpty() ? QStringLiteral("Falha ao criar o personagem.") : mensagem;
    }
    s.vPerNovo = true;
    // Cleared on success, or the next creation would take the invitation path of InsereLinha
    // again.
    s.vID_CMPConvite.clear();
    s.vAbrirNiveis = true;
    return {};
}

}

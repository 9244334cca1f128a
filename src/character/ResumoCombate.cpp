#include "ResumoCombate.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "Numeros.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Talentos.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <utility>

#include <algorithm>
#include <exception>

namespace ResumoCombate {

namespace {

// The defences of the last run, for the target list outside a campaign.
TDefesas &UltimasDefesas()
{
    static TDefesas d;
    return d;
}

// A number a target row holds as text; 0 when it is none.
int Numero(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool Iguais(const QStringList &linha, const TDefesas &d)
{
    return linha.value(ColAlvo::CA) == d.ca && Numero(linha.value(ColAlvo::RM)) == d.rm &&
           linha.value(ColAlvo::RD) == d.rd && Numero(linha.value(ColAlvo::VON)) == d.von &&
           Numero(linha.value(ColAlvo::REF)) == d.ref && Numero(linha.value(ColAlvo::FRT)) == d.frt;
}

// Step 1: current hit points between the maximum less the damage the sheet keeps and the
// maximum. A character whose row has no hit points yet starts at its maximum. A stored value
// left from a smaller maximum (a level gained since) rises with it, and any change is stored,
// so the tracker shows what the sheet does.
void LimitaPV(TExecucaoAtivos &run, const QString &id)
{
    TPontosVida &pv = EstadoBeneficios().pv;
    const QString registro = run.servicos.SelectRows
                                 ? run.servicos.SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                           QStringLiteral("PV"), QStringLiteral("ID = 0") + id)
                                 : QString();
    const QString guardado = Uteis::GetTag(registro, QStringLiteral("PV")).trimmed();
    if (Uteis::RecordCount(registro) == 0) {
        pv.PV_ATU = std::min(pv.PV_MAX, Uteis::TextToInt(guardado));
    } else {
        const int antes = guardado.isEmpty() ? pv.PV_MAX : Uteis::TextToInt(guardado);
        pv.PV_ATU = std::min(pv.PV_MAX, std::max(antes, pv.PV_MAX - std::max(0, pv.PV_DN)));
        if ((guardado.isEmpty() || pv.PV_ATU != antes) && run.servicos.ServerSave)
            run.servicos.ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, QStringLiteral("PV"),
                                    QString::number(pv.PV_ATU));
    }
    CalculoAtivos::TracaPV(QStringLiteral("Limita PV_ATU ao PV_MAX PV_MAX="));
}

// Step 3: the summary and the token in the combat document; only these keys travel.
void DocumentoCombate(TExecucaoAtivos &run, const QString &id)
{
    Uteis::LerINI();
    Sessao().vRodada = Uteis::TextToInt(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"),
                                                        QStringLiteral("Iniciativas"), QStringLiteral("Turno")));
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("PDJ"), QStringLiteral("PDJ_") + id,
                    run.resumo);
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Token"), id,
                    run.ficha.Texto(QStringLiteral("Persona"), QStringLiteral("Token")));
    // The save reads the form context; the caller's own context (the dice form sends a roll
    // by it) comes back after.
    const QString chamador = std::exchange(Sessao().CallingFormName, QStringLiteral("FrmFicha"));
    Uteis::GravaINI();
    Sessao().CallingFormName = chamador;
    if (run.servicos.acoes)
        run.servicos.acoes->Finalizar(0, run.dono, true);
}

// Step 6: the character's rows of the loaded target array whose defences changed.
void LinhasAlvo(TExecucaoAtivos &run, const QString &id)
{
    const TDefesas d = Defesas(run);
    const QString cmp = QString::number(run.campanha);
    for (QStringList &linha : vAlvos()) {
        if (linha.value(ColAlvo::ID_PER) != id || Iguais(linha, d))
            continue;
        const QString tipo = linha.value(ColAlvo::TIPO);
        // The kind is part of the look-up: an ally's row carries its owner's id as well.
        QString condicao = QStringLiteral("ID_CMP = ") + cmp + QStringLiteral(" and TIPO = ") + Uteis::QuotedStr(tipo);
        if (tipo == QLatin1String("PDJ"))
            condicao += QStringLiteral(" and ID_PER = ") + id;
        else if (tipo == QLatin1String("PDM"))
            condicao += QStringLiteral(" and NOME = ") + Uteis::QuotedStr(linha.value(ColAlvo::NOME));
        else
            continue; // an ally or shape row names the character too, but holds another's defences
        try {
            const QString achado = run.servicos.SelectRows
                                       ? run.servicos.SelectRows(QStringLiteral("campanha"), QStringLiteral("alvos"),
                                                                 QStringLiteral("ID"), condicao)
                                       : QString();
            const int idAlvo = Numero(Uteis::GetTag(achado, QStringLiteral("ID")));
            if (idAlvo <= 0)
                continue;
            Uteis::ServerCall(QStringLiteral("AtualizarAlvo"),
                              {QString::number(idAlvo), d.ca, d.rm, d.von, d.ref, d.frt, d.rd});
            // The array now holds what the server holds: the next light run compares with it.
            linha[ColAlvo::CA] = d.ca;
            linha[ColAlvo::RM] = QString::number(d.rm);
            linha[ColAlvo::VON] = QString::number(d.von);
            linha[ColAlvo::REF] = QString::number(d.ref);
            linha[ColAlvo::FRT] = QString::number(d.frt);
            linha[ColAlvo::RD] = d.rd;
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCamPer.CalculoAtivos - AtualizarAlvo: ") + QString::fromUtf8(e.what()));
        }
    }
}

}

TDefesas Defesas(const TExecucaoAtivos &run)
{
    TDefesas d;
    d.ca = run.campoCA;
    d.rm = Uteis::TextToInt(run.ficha.Texto(QStringLiteral("Imprimir"), QStringLiteral("RM")));
    d.von = run.von;
    d.ref = run.refDestreza;
    d.frt = run.fort;
    d.rd = EstadoPersonagem().reducaoDano;
    return d;
}

void Passo10(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPontosVida &pv = EstadoBeneficios().pv;
    const QString id = QString::number(run.idPersonagem);
    UltimasDefesas() = Defesas(run);

    if (e.fichaAlterada)
        LimitaPV(run, id);
    if (IFichaPV *ficha = EstadoBeneficios().ficha)
        ficha->MostraPV(QString::number(pv.PV_ATU) + QLatin1Char('/') + QString::number(pv.PV_MAX));
    CalculoAtivos::TracaPV(QStringLiteral("Exibe o PV em EdtPV PV_MAX="));

    // A run that changed the summary (armour put on, a score raised) stores it even when
    // the sheet itself was saved before: the tracker reads this summary, not the sheet.
    const bool resumoNovo = run.campanha > 0 &&
                            Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("PDJ"),
                                            QStringLiteral("PDJ_") + id) != run.resumo;
    if ((e.fichaAlterada || resumoNovo) && run.campanha > 0)
        DocumentoCombate(run, id);
    // Ending an effect above may have saved and cleared the flag already.
    if (e.fichaAlterada && Talentos::GanchoGravaFicha())
        Talentos::GanchoGravaFicha()();
    e.fichaAlterada = false;

    if (run.campanha > 0 && !vAlvos().isEmpty())
        LinhasAlvo(run, id);
}

void Instala()
{
    static const bool feito = [] {
        CalculoAtivos::GanchoPasso10() = Passo10;
        TLigacoesAlvos &l = LigacoesAlvos();
        l.ler = [](const QString &condicao) {
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("alvos"), QStringLiteral("*"), condicao,
                                     QString());
        };
        l.grava = [](const QString &idCampanha, const QJsonArray &linhas) {
            Uteis::ServerCall(QStringLiteral("GravarAlvos"), {idCampanha, linhas});
        };
        l.defesas = [] {
            const TDefesas &d = UltimasDefesas();
            return TDefesasAlvo{d.ca, d.rm};
        };
        return true;
    }();
    (void)feito;
}

}

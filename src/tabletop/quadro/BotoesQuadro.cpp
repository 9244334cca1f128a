/*
 * Decisions behind the board's buttons and roll-log panel, worked out from the names, keys and
 * sizes passed in. The form lookups share one list test, and the sizing and docking functions
 * return a value that the caller has to apply. No state is kept, so calls may come in any order.
 */
#include "BotoesQuadro.h"

#include "Listas.h"

#include <algorithm>

namespace BotoesQuadro {

namespace {

bool chamado(const char *form, const QString &lista)
{
    return Uteis::ListContains(QString::fromLatin1(form), lista, true, true, true);
}

}

TOrigem Origem(const QString &callingFormName)
{
    // The order of the tests settles lists that name several forms: "FrmFichas,FrmINI" gives INI.
    if (chamado("FrmINI", callingFormName))
        return TOrigem::INI;
    if (chamado("FrmFichas", callingFormName))
        return TOrigem::Fichas;
    if (chamado("FrmFormas", callingFormName))
        return TOrigem::Formas;
    if (chamado("FrmAliados", callingFormName))
        return TOrigem::Aliados;
    return TOrigem::Nenhuma;
}

QString ContextoFicha(const QString &callingFormName)
{
    return chamado("FrmINI", callingFormName) ? QString() : QStringLiteral("Ficha");
}

TFimTurno FimTurnoJogador(const QString &donoTurno, const QString &idPersonagem, const QString &donoAgindo)
{
    const QString turno = donoTurno.trimmed();
    // An empty key is nobody's turn, whatever else is empty too.
    if (turno.isEmpty())
        return TFimTurno::Nenhum;
    // Without the test for an empty id, a turn holder of bare "PDJ_" would match a player who has
    // no character.
    if (!idPersonagem.trimmed().isEmpty() && turno == QStringLiteral("PDJ_") + idPersonagem.trimmed())
        return TFimTurno::Personagem;
    if (turno == donoAgindo.trimmed())
        return TFimTurno::Aliado;
    return TFimTurno::Nenhum;
}

int Alarga(int largura) { return std::min(400, largura + 40); }

int Estreita(int largura) { return std::max(160, largura - 40); }

int Encolhe(int altura) { return std::max(80, altura - 80); }

int Cresce(int altura, int alturaForm, int alturaBarra)
{
    // Form 600 and bar 32 give a limit of 508, so 480 grows to 508, not 560.
    return std::min(alturaForm - 60 - alturaBarra, altura + 80);
}

int TamanhoFonte(int indice) { return 6 + 4 * std::max(0, indice); }

QPoint Doca(int larguraForm, int larguraPropria, int alturaBarra)
{
    return {larguraForm - larguraPropria - MargemLog, alturaBarra};
}

QPoint DocaFaixa(int larguraForm, int larguraPropria, int topoPainel)
{
    return {larguraForm - larguraPropria - MargemLog, topoPainel + MargemLog};
}

}

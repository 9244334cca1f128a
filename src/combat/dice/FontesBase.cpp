/*
 * Connects the roll code to other forms and to the database through replaceable callbacks.
 * ListasBase and BotoesVizinhos each hold one shared set of functions; TFimTurnoForms passes its
 * calls on to the buttons, and TFontesBase answers lookups from the lists, the tracker or a query.
 * A callback nobody has set is not an error: actions do nothing and lookups give empty text or 0.
 */
#include "FontesBase.h"

#include "Consulta.h"
#include "Stores.h"
#include "Texto.h"
#include "VizinhosRolagem.h"

TListasBase &ListasBase()
{
    static TListasBase l;
    return l;
}

TBotoesVizinhos &BotoesVizinhos()
{
    static TBotoesVizinhos v;
    return v;
}

namespace {
// Calling an empty std::function throws, so each call without arguments goes through this test;
// those with an argument repeat it themselves.
void chama(const std::function<void()> &f)
{
    if (f)
        f();
}
}

void TFimTurnoForms::ProximoCombatente() { chama(BotoesVizinhos().proximoCombatente); }
void TFimTurnoForms::ExpiraEfeitos(const QString &dono)
{
    if (BotoesVizinhos().expiraEfeitos)
        BotoesVizinhos().expiraEfeitos(dono);
}
void TFimTurnoForms::BotaoFicha(const QString &botao)
{
    if (BotoesVizinhos().botaoFicha)
        BotoesVizinhos().botaoFicha(botao);
}
void TFimTurnoForms::FinalizaFicha() { chama(BotoesVizinhos().finalizaFicha); }
void TFimTurnoForms::MostraFicha() { chama(BotoesVizinhos().mostraFicha); }
void TFimTurnoForms::MostraFormas() { chama(BotoesVizinhos().mostraFormas); }
void TFimTurnoForms::FinalizaAliado() { chama(BotoesVizinhos().finalizaAliado); }
void TFimTurnoForms::MostraAliados() { chama(BotoesVizinhos().mostraAliados); }
// Closing uses this object's own callback, not the shared set.
void TFimTurnoForms::Fecha() { chama(fecha_); }

QString TFontesBase::MonstroAtaque(const QString &idArm, const QString &idMon, const QString &idMod)
{
    const auto arm = Uteis::IdValido(idArm.trimmed());
    // The monster id wins and the template id is used only when it is empty. The filter below
    // repeats that test, so number and column always match: weapon 5 and monster 12 give "ID_ARM =
    // 5 and ID_MON = 12".
    const auto dono = Uteis::IdValido((idMon.isEmpty() ? idMod : idMon).trimmed());
    if (!arm || !dono)
        return QString();
    return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro_atq"), QStringLiteral("QTD_DADO,DADO,XFOR"),
                             QStringLiteral("ID_ARM = ") + QString::number(*arm)
                                 + (idMon.isEmpty() ? QStringLiteral(" and ID_MOD = ") : QStringLiteral(" and ID_MON = "))
                                 + QString::number(*dono),
                             QStringLiteral("1"));
}

QString TFontesBase::ModeloTamanho(const QString &idMod, const QString &tamanho)
{
    // The id is rebuilt from its parsed number, while the size is free text and so has to go
    // through QuotedStr.
    const auto mod = Uteis::IdValido(idMod.trimmed());
    if (!mod)
        return QString();
    return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("modelo_tm"), QStringLiteral("QTD_DADO,DADO"),
                             QStringLiteral("ID_MOD = ") + QString::number(*mod) + QStringLiteral(" and TAMANHO = ")
                                 + Uteis::QuotedStr(tamanho),
                             QStringLiteral("1"));
}

QString TFontesBase::CelulaRastreador(int coluna)
{
    const TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    // The tracker must be wired and report that it exists before its cell is read, so the order of
    // these tests matters.
    return r.existe && r.existe() && r.celula ? r.celula(coluna) : QString();
}

int TFontesBase::NivelClasse(const QString &idClasse)
{
    // Without the callback the level is 0, the same as having no level in the class.
    return ListasBase().nivelClasse ? ListasBase().nivelClasse(idClasse) : 0;
}

QString TFontesBase::TalentosCriatura()
{
    return ListasBase().talentosCriatura ? ListasBase().talentosCriatura() : QString();
}

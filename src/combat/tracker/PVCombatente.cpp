/*
 * Applies hit point changes to the grid and keeps the name's state prefix, the condition signals
 * and the sheets in step with them. SetaPV runs the turn step; where it needs an answer it passes
 * the row key to a callback and returns, and Responde or Estabilizou enters it again later. Cura
 * and EditingDone handle a cure and a typed value. The grid holds the state, while outside effects
 * go through the callbacks in vizinhos, each tested before use because it may be unset. Informa
 * reads the PV cell, so that cell must be written before it is called.
 */
#include "PVCombatente.h"

#include "Campanha.h"
#include "Comando.h"
#include "CombatenteAtual.h"
#include "Elenco.h"
#include "Morte.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>

namespace C = ColunaGrade;

namespace {

QString SPV(const char *t) { return QString::fromUtf8(t); }

const QStringList &Estados()
{
    static const QStringList e{SPV("Morto"), SPV("Morrendo"), SPV("Estável")};
    return e;
}

// The current hit points of a "current/maximum" text.
int Atual(const QString &pv, int padrao)
{
    // "7/12" is read as 7; a text without a bar is read whole.
    const qsizetype barra = pv.indexOf(u'/');
    return TGradeIniciativa::Inteiro(barra < 0 ? pv : pv.left(barra), padrao);
}

bool Personagem(const QString &tp) { return tp == QLatin1String("PDJ") || tp == QLatin1String("PDM"); }

}

namespace PVCombatente {

QString TextoPergunta() { return SPV("A Cura Acelerada ou Regeneração se aplica a esta Rodada?"); }

QString TagMinuto() { return QStringLiteral("MIN"); }

QString Estado(const QString &nome)
{
    // The separator is part of the test, so a name that merely begins with the same letters is not
    // taken for a state.
    for (const QString &e : Estados())
        if (nome.startsWith(e + QLatin1String(" - ")))
            return e;
    return QString();
}

QString ComEstado(const QString &nome, const QString &estado)
{
    const QString atual = Estado(nome);
    // The 3 is the length of " - ". The old state is replaced, not stacked: "Morrendo - Orc" with
    // "Estável" gives "Estável - Orc", and with an empty state "Orc".
    const QString resto = atual.isEmpty() ? nome : nome.mid(atual.size() + 3);
    return estado.isEmpty() ? resto : estado + QLatin1String(" - ") + resto;
}

QString CorLinha(int tema, int linha)
{
    if (linha != 0)
        return QString();
    return tema != 0 ? QStringLiteral("#DAD6CC") : QStringLiteral("#D99C6F");
}

}

TPVCombatente::TPVCombatente(TGradeIniciativa &grade) : m_grade(grade) {}

int TPVCombatente::Linha(const QString &chaveLinha) const
{
    // Row 0 is never a combatant, so 0 serves as "not found". The test also stops an empty key
    // from matching a row whose own key is empty.
    if (chaveLinha.isEmpty())
        return 0;
    for (int l = 1; l < m_grade.RowCount(); ++l)
        if (m_grade.Cell(C::IniRow, l) == chaveLinha)
            return l;
    return 0;
}

bool TPVCombatente::Morto(int pv, int linha) const
{
    return Regras::Morto(pv, Campanha().vMorrendo, Selecionado::DadosVida(m_grade, linha),
                         TGradeIniciativa::Inteiro(m_grade.Cell(C::CON, linha), 1));
}

void TPVCombatente::sinal(const QString &ad, int id, const QString &dono)
{
    if (vizinhos.SetaAcao)
        vizinhos.SetaAcao(ad, id, dono);
}

void TPVCombatente::Informa(int linha)
{
    const QString pv = m_grade.Cell(C::PV, linha);
    const QString v = pv.section(u'/', 0, 0);
    bool ok = false;
    const int h = v.trimmed().toInt(&ok);
    // Only a whole number reaches a sheet; -99 is the sheets' "unknown".
    if (!ok || h == -99)
        return;
    const QString tp = m_grade.Cell(C::TP, linha);
    const QString id = m_grade.Cell(C::ID, linha);
    // A "PDM" is saved and then messaged, a "PDJ" only messaged. Without a valid id neither
    // happens.
    if (Personagem(tp)) {
        const auto idPer = Uteis::IdValido(id);
        if (!idPer)
            return;
        // The master's own character: the next turn reads its stored value back.
        if (tp == QLatin1String("PDM") && vizinhos.GravaPV && !vizinhos.GravaPV(*idPer, h) && vizinhos.Erro)
            vizinhos.Erro(SPV("Os Pontos de Vida de ") + m_grade.Cell(C::Nome, linha) +
                          SPV(" NÃO foram gravados na ficha do personagem."));
        // Sent even when the save above failed, and with the whole "current/maximum" text rather
        // than the number alone.
        if (vizinhos.EnviaPDJ)
            vizinhos.EnviaPDJ(QString::number(*idPer), Canal::TComando({QStringLiteral("PV")}).AddCampo(pv).Texto());
    } else if (tp == QLatin1String("ALI")) {
        // The owner is read from the ally's key, never from what follows its last "_".
        const auto dono = TElenco::DonoAliado(id);
        // The message is addressed to the owner; the ALI tag tells which ally it concerns.
        if (dono && vizinhos.EnviaPDJ)
            vizinhos.EnviaPDJ(QString::number(*dono), Canal::TComando({QStringLiteral("PV")})
                                                          .AddCampo(pv)
                                                          .AddTag(QStringLiteral("ALI"), m_grade.ChaveDono(linha))
                                                          .FechaComBarra()
                                                          .Texto());
    }
}

void TPVCombatente::morre(int linha, const QString &dono)
{
    using namespace PVCombatente;
    // "D" goes out for the conditions that no longer hold, "A" for the one that now does.
    for (int id : {Incapaz, Morrendo, Estavel, Inconsciente})
        sinal(QStringLiteral("D"), id, dono);
    // Qualified because inside the class the plain name would find the member function Morto.
    sinal(QStringLiteral("A"), PVCombatente::Morto, dono);
    m_grade.SetCell(C::Nome, linha, ComEstado(m_grade.Cell(C::Nome, linha), SPV("Morto")));
    const int ini = TGradeIniciativa::Inteiro(m_grade.Cell(C::INI, linha), 0);
    // 18 becomes -32, and a second call finds a negative value and does not subtract again.
    if (ini > 0) {
        // The dead sink below the living.
        m_grade.SetCell(C::INI, linha, QString::number(ini - 50));
        // The sort may move the row, so linha must not be used after this point, here or in the
        // callers.
        if (vizinhos.OrdenaGrid)
            vizinhos.OrdenaGrid();
    }
}

// The states after healing (fast healing or a cure).
void TPVCombatente::estados(int h, const QString &dono, int linha, bool cura)
{
    using namespace PVCombatente;
    const QString nome = m_grade.Cell(C::Nome, linha);
    if (h < 0) {
        for (int id : {Incapaz, Morrendo})
            sinal(QStringLiteral("D"), id, dono);
        for (int id : {Estavel, Inconsciente})
            sinal(QStringLiteral("A"), id, dono);
        sinal(QStringLiteral("D"), PVCombatente::Morto, dono);
        // Healed but still below zero means stable, so the prefix is rewritten only if it says
        // something else.
        if (Estado(nome) != SPV("Estável"))
            m_grade.SetCell(C::Nome, linha, ComEstado(nome, SPV("Estável")));
    } else if (h == 0) {
        sinal(QStringLiteral("A"), Incapaz, dono);
    } else {
        for (int id : {Incapaz, Morrendo, Estavel, Inconsciente, PVCombatente::Morto, Recupera})
            sinal(QStringLiteral("D"), id, dono);
        // A cure does not take "Morto" off the name. After fast healing the prefix is left for the
        // last branch of SetaPV to remove.
        if (cura && Estado(nome) != SPV("Morto"))
            m_grade.SetCell(C::Nome, linha, ComEstado(nome, QString()));
    }
}

void TPVCombatente::SetaPV(int tp, int linha)
{
    if (linha < 1 || linha >= m_grade.RowCount())
        return;
    Uteis::Trace(QStringLiteral("TFrmINI.SetaPV"));
    const QString dono = m_grade.ChaveDono(linha);
    CombatenteAtual().dono = dono;
    const QString tipo = m_grade.Cell(C::TP, linha);
    const QString max = m_grade.Cell(C::PVO, linha);

    QString texto = m_grade.Cell(C::PV, linha);
    if (Personagem(tipo) && vizinhos.PVGuardado) {
        // The character's own sheet keeps its stored value current.
        if (const auto id = Uteis::IdValido(m_grade.Cell(C::ID, linha))) {
            // A stored "7" gets the row's maximum and becomes "7/12"; an empty answer keeps the
            // grid's text. Only the local text changes here, not the PV cell.
            const QString guardado = vizinhos.PVGuardado(*id).trimmed();
            if (!guardado.isEmpty())
                texto = guardado.contains(u'/') ? guardado : guardado + u'/' + max;
        }
    }
    // The board gets the value as it stands before any healing or loss in this call.
    if (vizinhos.Tabuleiro)
        vizinhos.Tabuleiro(texto, dono, QString());
    int h = Atual(texto, 0);
    const int maximo = TGradeIniciativa::Inteiro(max, 0);
    const int regeneracao = TGradeIniciativa::Inteiro(m_grade.Cell(C::RCA, linha), 0);

    // Nothing is changed while the question is open. Responde comes back with CuraSim or CuraNao,
    // which fail this test, so it is not asked twice.
    if (tp == PVCombatente::Turno && tipo != QLatin1String("PDJ") && h < maximo && regeneracao > 0) {
        if (vizinhos.Pergunta)
            vizinhos.Pergunta(m_grade.Cell(C::IniRow, linha));
        return Uteis::Trace(QStringLiteral("TFrmINI.SetaPV_End"));
    }

    bool curado = false;
    if (tp == PVCombatente::CuraSim) {
        // Healing stops at the maximum: 8 plus 5 with a maximum of 10 gives 10. The cell is
        // written at once because Informa reads it below.
        h = std::min(maximo, h + regeneracao);
        m_grade.SetCell(C::PV, linha, QString::number(h) + u'/' + max);
        curado = true;
        estados(h, dono, linha, false);
        if (tipo == QLatin1String("PDM"))
            Informa(linha);
    }

    const bool esperaBando = vizinhos.BandoAlvos && vizinhos.BandoAlvos();
    // A combatant healed in this call does not also lose a point, even if still below zero: -5
    // plus 2 stays at -3.
    if (!esperaBando && !curado && h < 0) {
        if (tipo == QLatin1String("PDJ"))
            return Uteis::Trace(QStringLiteral("TFrmINI.SetaPV_End"));  // its own sheet runs the step
        // These calls only request the stabilisation test. A failed one returns through
        // Estabilizou as Dano, which passes this block and reaches the loss below.
        if (tp < PVCombatente::Dano) {
            // A stable combatant loses nothing and needs no test.
            if (PVCombatente::Estado(m_grade.Cell(C::Nome, linha)) != SPV("Estável") && vizinhos.Estabilizar)
                vizinhos.Estabilizar(m_grade.Cell(C::IniRow, linha));
            return Uteis::Trace(QStringLiteral("TFrmINI.SetaPV_End"));
        }
        const QString pvLinha = m_grade.Cell(C::PV, linha);
        const qsizetype barra = pvLinha.indexOf(u'/');
        // Keeps the maximum written in the cell, and falls back on PVO when the cell has no bar.
        const QString sufixo = barra < 0 ? u'/' + max : pvLinha.mid(barra);
        bool perde = true;
        if (Campanha().vPerdaDVMin) {
            // One point a minute: the round count has its own tag beside the turn countdown.
            const QString cnt = m_grade.Cell(C::CNT, linha);
            // A missing tag counts as 0 and is stored as 1; 1 to 9 go up by one; 10 costs a point
            // and restarts at 1, so losses come ten calls apart.
            const int n = TGradeIniciativa::Inteiro(Uteis::GetTag(cnt, PVCombatente::TagMinuto()), 0);
            perde = n >= 10;
            m_grade.SetCell(C::CNT, linha,
                            Uteis::SetTag(cnt, PVCombatente::TagMinuto(), QString::number(n < 1 || n >= 10 ? 1 : n + 1)));
        }
        if (perde) {
            h -= 1;
            m_grade.SetCell(C::PV, linha, QString::number(h) + sufixo);
        }
        if (Morto(h, linha)) {
            // Must precede morre, whose sort can put another combatant in this row.
            if (perde && tipo == QLatin1String("PDM"))
                Informa(linha);
            morre(linha, dono);
        } else {
            using namespace PVCombatente;
            sinal(QStringLiteral("D"), Incapaz, dono);
            sinal(QStringLiteral("A"), Morrendo, dono);
            sinal(QStringLiteral("A"), Inconsciente, dono);
            sinal(QStringLiteral("D"), PVCombatente::Morto, dono);
            m_grade.SetCell(C::Nome, linha, ComEstado(m_grade.Cell(C::Nome, linha), SPV("Morrendo")));
            if (perde && tipo == QLatin1String("PDM"))
                Informa(linha);
        }
        if (vizinhos.ListaAlvos)
            vizinhos.ListaAlvos();
    } else if (h > 0 && m_grade.Cell(C::Nome, linha).contains(QLatin1String(" - "))) {
        const QString nome = m_grade.Cell(C::Nome, linha);
        // " - " may belong to the name itself: "Orc - Chefe" has no state and is left alone.
        if (!PVCombatente::Estado(nome).isEmpty())
            m_grade.SetCell(C::Nome, linha, PVCombatente::ComEstado(nome, QString()));
        if (vizinhos.ListaAlvos)
            vizinhos.ListaAlvos();
    }
    Uteis::Trace(QStringLiteral("TFrmINI.SetaPV_End"));
}

void TPVCombatente::Responde(bool sim, const QString &chaveLinha)
{
    // The row key kept with the question: a re-sort meanwhile moved the combatant.
    const int l = Linha(chaveLinha);
    // An answer for a row that has since gone is dropped.
    if (l > 0)
        SetaPV(sim ? PVCombatente::CuraSim : PVCombatente::CuraNao, l);
}

void TPVCombatente::Estabilizou(bool sucesso, const QString &chaveLinha)
{
    const int l = Linha(chaveLinha);
    if (l <= 0)
        return;
    // Failure is what costs the point: this call skips the test and applies the loss.
    if (!sucesso)
        return SetaPV(PVCombatente::Dano, l);
    // Success changes the condition and the name but leaves the hit points alone.
    sinal(QStringLiteral("A"), PVCombatente::Estavel, m_grade.ChaveDono(l));
    m_grade.SetCell(C::Nome, l, PVCombatente::ComEstado(m_grade.Cell(C::Nome, l), SPV("Estável")));
}

int TPVCombatente::Cura(int linha, int quantidade)
{
    const int atual = Atual(m_grade.Cell(C::PV, linha), 1);
    const int maximo = TGradeIniciativa::Inteiro(m_grade.Cell(C::PVO, linha), 1);
    // From -3, a cure of 5 gives 2. The row is not checked here, so the caller must pass a valid
    // one.
    const int novo = std::min(maximo, atual + quantidade);
    m_grade.SetCell(C::PV, linha, QString::number(novo) + u'/' + m_grade.Cell(C::PVO, linha));
    estados(novo, m_grade.ChaveDono(linha), linha, true);
    Informa(linha);
    return novo;
}

void TPVCombatente::EditingDone(int coluna, int linha, bool emCombate)
{
    if (linha < 1 || linha >= m_grade.RowCount())
        return;
    Uteis::Trace(QStringLiteral("TFrmINI.GridEditingDone"));
    if (coluna == C::INI && emCombate) {
        // The key is taken before the sort because the edited combatant may end up in another row,
        // and the steps below must follow it.
        const QString chave = m_grade.Cell(C::IniRow, linha);
        if (vizinhos.OrdenaGrid)
            vizinhos.OrdenaGrid();
        if (const int l = Linha(chave))
            linha = l;
    }
    // A typed "7" becomes "7/12" whichever column was edited. This comes before Informa, which
    // sends the cell's whole text.
    if (!m_grade.Cell(C::PV, linha).contains(u'/'))
        m_grade.SetCell(C::PV, linha, m_grade.Cell(C::PV, linha) + u'/' + m_grade.Cell(C::PVO, linha));

    if (coluna == C::PV) {
        using namespace PVCombatente;
        Informa(linha);
        const QString pv = m_grade.Cell(C::PV, linha);
        const int h = Atual(pv, 1);
        // Here the board is given the row key and no owner key, the reverse of the call in SetaPV.
        if (vizinhos.Tabuleiro)
            vizinhos.Tabuleiro(pv, QString(), m_grade.Cell(C::IniRow, linha));
        const QString dono = m_grade.ChaveDono(linha);
        CombatenteAtual().dono = dono;
        const QString nome = m_grade.Cell(C::Nome, linha);
        if (h == 0) {
            sinal(QStringLiteral("A"), Incapaz, dono);
            for (int id : {PVCombatente::Morrendo, Estavel, Inconsciente, PVCombatente::Morto})
                sinal(QStringLiteral("D"), id, dono);
        } else if (h < 0 && Morto(h, linha)) {
            // Nothing after this uses linha, which the sort inside may have made stale.
            morre(linha, dono);
        } else if (h < 0) {
            sinal(QStringLiteral("D"), Incapaz, dono);
            sinal(QStringLiteral("A"), PVCombatente::Morrendo, dono);
            sinal(QStringLiteral("A"), Inconsciente, dono);
            sinal(QStringLiteral("D"), PVCombatente::Morto, dono);
            // A typed negative value leads straight to dying, with no stabilisation test.
            m_grade.SetCell(C::Nome, linha, ComEstado(nome, SPV("Morrendo")));
        } else {
            for (int id : {Incapaz, PVCombatente::Morrendo, Estavel, Inconsciente, PVCombatente::Morto})
                sinal(QStringLiteral("D"), id, dono);
            // Unlike Cura, a typed positive value removes any state, "Morto" included.
            m_grade.SetCell(C::Nome, linha, ComEstado(nome, QString()));
        }
    }
    // Runs after an edit of any column, once all the cells are final; a failed save is reported
    // and the grid keeps the change.
    if (vizinhos.GravaINI && !vizinhos.GravaINI() && vizinhos.Erro)
        vizinhos.Erro(SPV("A alteração está na grade, mas o combate NÃO foi salvo no servidor."));
    Uteis::Trace(QStringLiteral("TFrmINI.GridEditingDone_End"));
}

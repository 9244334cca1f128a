// The advancement page's hit points per level and its initial and permanent abilities.

#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "Atributos.h"
#include "AtributosIniciais.h"
#include "CalculoAtivos.h"
#include "Campanha.h"
#include "Consulta.h"
#include "Dice.h"
#include "Numeros.h"
#include "RegistrosFicha.h"
#include "RegrasClasse.h"
#include "TabelasRegras.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// --- Hit points.

void TFrmNiveis::BtnPVClaClick()
{
    TSessao &s = Sessao();
    if (CmbNiveis->currentIndex() < 0 || s.vMontando)
        return;
    NiveisUi::TTraco t("BtnPVClaClick");
    NiveisUi::TMontando m;
    // While this flag is set EdtDVChange returns at once, so the rolled value written to EdtDV is
    // not logged as an edit by hand. That is also why m_dvVisto is updated here and not left to
    // that handler.
    m_definindoPV = true;
    TLigacoesNiveis &l = Ligacoes();
    const TEstadoPersonagem &e = EstadoPersonagem();
    BtnPVCla->hide();
    EdtDV->setReadOnly(!s.vMestre);
    const qint64 id = ClassesNivel::IdDoNome(EdtCLasses->text().trimmed());
    const int modelo = e.idModelo.trimmed().toInt();
    const QString dado = PontosVida::Dado(modelo, Uteis::GetTag(e.registroModelo, QStringLiteral("DV")),
                                          Uteis::HitDie(QStringLiteral("C"), QString::number(id)));
    const int nivel = CmbNiveis->currentIndex() + 1;
    TPedidoPV p;
    p.metodo = PontosVida::Metodo(Campanha().vDadosdeVida, modelo);
    p.dado = dado;
    p.nivel = nivel;
    p.classe = EdtCLasses->text().trimmed();
    p.nivelTexto = CmbNiveis->currentText();
    // A die supplied through Ligacoes takes the place of Uteis::RollDie, so the caller can decide
    // the result.
    const TRolagemPV r = PontosVida::Rolar(p, l.Dado ? l.Dado : TDado([](int f) { return Uteis::RollDie(f); }));
    // With no value the field keeps its text. MudaClasse clears EdtDV before calling here, so in
    // that case it passes an empty value on to AplicaClasse.
    if (r.valor) {
        EdtDV->setText(QString::number(*r.valor));
        m_dvVisto = EdtDV->text();
    }
    // A value on level 1 is also saved as the character's PV, and r.mensagem is then not shown.
    // The message appears on later levels, or on level 1 when no value came back.
    if (nivel == 1 && r.valor) {
        try {
            if (l.ServerSave)
                l.ServerSave(QStringLiteral("personagem"), s.vID_PER, QStringLiteral("PV"), EdtDV->text());
        } catch (const std::exception &ex) {
            if (l.Erro)
                l.Erro(QString::fromUtf8(ex.what()));
        }
    } else if (!r.mensagem.isEmpty() && l.OK) {
        l.OK(r.mensagem);
    }
    EstadoPersonagem().logPendente += r.linhaLog;
    m_definindoPV = false;
    Desabilita();
}

void TFrmNiveis::EdtDVChange()
{
    if (!Sessao().FormReady || m_definindoPV)
        return;
    NiveisUi::TTraco t("EdtDVChange");
    const QString novo = EdtDV->text();
    // While m_classePendente is set CmbNiveisChange shows an empty EdtDV; a digit typed here ends
    // that state.
    if (NiveisUi::TemDigito(novo))
        m_classePendente = false;
    const int nivel = CmbNiveis->currentIndex() + 1;
    // The hit points are the last field of the level's stored record, so a record ending in "|8"
    // gives 8.
    const QString guardado =
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"), RegistroNivel::Chave(nivel))
            .section(QLatin1Char('|'), -1);
    // Only digits are compared, so a change of spacing is not logged. An empty side is not logged
    // either: a first value replaces nothing.
    const QString a = Uteis::DigitsOnly(guardado), b = Uteis::DigitsOnly(novo);
    // One line per value typed, not one per confirmation of the same value.
    if (!a.isEmpty() && !b.isEmpty() && a != b && novo != m_dvVisto)
        EstadoPersonagem().logPendente += QStringLiteral("Alterado DV ") + EdtCLasses->text() + QLatin1Char(' ') +
                                          CmbNiveis->currentText() + QStringLiteral(" Para: ") + novo + QLatin1Char('\r');
    m_dvVisto = novo;
}

void TFrmNiveis::PVConstituicao()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const int c = Atributos::GetAtrib(QStringLiteral("CONSTITUICAO"), this);
    // Every initial score's change comes through here, so an unchanged Constitution stops before
    // the hit points are recalculated and saved.
    if (c == e.atributosBase[2])
        return;
    NiveisUi::TTraco t("PVConstituicao");
    TSessao &s = Sessao();
    // The base is stored without benefits, because the test above compares it with the plain
    // score. A base of 14 with a benefit of 2 keeps 14 here, while the rules below receive 16.
    e.atributosBase[2] = c;
    const int efetiva =
        c + Uteis::SumBenefits(QStringLiteral("<CON>"), QStringLiteral("1"), QStringLiteral("PDJ_") + s.vID_PER,
                               QStringLiteral("P"));
    const int modificador = Uteis::AbilityModifier(efetiva);
    PersonagemRegras().atributos[2] = efetiva;
    PersonagemRegras().modificadores[2] = modificador;
    QStringList pvs;
    // Row 0 is the header; levels start at row 1.
    for (int r = 1; r < GridCLA->rowCount(); ++r)
        pvs << Celula(r, ColNivel::PV);
    TPontosVida &vida = EstadoBeneficios().pv;
    vida.PV_MAX = PontosVida::Maximo(pvs, modificador);
    // Damage already taken stays taken: a maximum of 30 with 12 damage leaves 18. Negative damage
    // counts as zero, so the current value cannot pass the maximum.
    vida.PV_ATU = vida.PV_MAX - std::max(0, vida.PV_DN);
    CalculoAtivos::TracaPV(QStringLiteral("Se houve aumento de CON Gravar o PV PV_MAX="));
    GravaPV(vida.PV_ATU);
}

void TFrmNiveis::GravaPV(int atual)
{
    TLigacoesNiveis &l = Ligacoes();
    // A failed save is reported and goes no further, since an exception must not escape into Qt's
    // event loop. The values in memory stay as calculated.
    try {
        if (l.ServerSave)
            l.ServerSave(QStringLiteral("personagem"), Sessao().vID_PER, QStringLiteral("PV"), QString::number(atual));
    } catch (const std::exception &ex) {
        if (l.Erro)
            l.Erro(QString::fromUtf8(ex.what()));
    }
}

// --- Abilities.

void TFrmNiveis::ContaPontos()
{
    BtnAtrSort->hide();
    EdtSunAtr->show();
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i) {
        v[i] = AtributosIniciais::Limita(EdtIni[i]->text());
        if (EdtIni[i]->text() != QString::number(v[i])) {
            // Signals are blocked so that correcting one score does not set off another count
            // while the loop is half done.
            const QSignalBlocker b(EdtIni[i]);
            EdtIni[i]->setText(QString::number(v[i]));
        }
    }
    const int gastos = AtributosIniciais::Gastos(v), orcamento = Campanha().vAtrPDJVlr;
    EdtSunAtr->setText(QString::number(gastos) + QLatin1Char('/') + QString::number(orcamento));
    EdtSunAtr->setProperty("estilo", AtributosIniciais::Estilo(gastos, orcamento));
    // Qt does not reapply a style sheet when a dynamic property changes; unpolish and polish make
    // the new "estilo" show.
    EdtSunAtr->style()->unpolish(EdtSunAtr);
    EdtSunAtr->style()->polish(EdtSunAtr);
}

void TFrmNiveis::EdtFor1Change()
{
    if (!Pronto())
        return;
    NiveisUi::TTraco t("EdtFor1Change");
    // ContaPontos may rewrite the scores, so it runs before PVConstituicao looks up Constitution.
    if (Campanha().vAtrPDJ == QString::fromUtf8(AtributosIniciais::CompraPontos))
        ContaPontos();
    PVConstituicao();
    Desabilita();
}

void TFrmNiveis::EdtForOutChange(int atributo)
{
    if (!Pronto() || atributo < 0 || atributo >= 6)
        return;
    NiveisUi::TTraco t("EdtForOutChange");
    bool ok = false;
    const int v = EdtOut[atributo]->text().trimmed().toInt(&ok);
    // A non-zero number records the current level beside it: "2" at level 5 writes 5. Zero, empty
    // or non-numeric text clears the level.
    EdtNiv[atributo]->setText(ok && v != 0 ? QString::number(std::max(0, EdtNV->text().trimmed().toInt()))
                                           : QString());
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(QString::fromUtf8("Salve e Reabra o Personagem para calcular o Bônus ou Penalidade Permanente!"));
    Desabilita();
}

void TFrmNiveis::BtnAtrSortClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    NiveisUi::TTraco t("BtnAtrSortClick");
    TLigacoesNiveis &l = Ligacoes();
    {
        // This guard lasts only for the inner block; it must be gone before EdtFor1Change runs
        // below.
        NiveisUi::TMontando m;
        const QString id = Uteis::DigitsOnly(Celula(1, ColNivel::IdClasse));
        if (id.isEmpty()) {
            if (l.Alerta)
                l.Alerta(QString::fromUtf8("Defina a primeira Classe!"));
            return;
        }
        const QString metodo = Campanha().vAtrPDJ;
        TSorteioAtributos r = AtributosIniciais::Sortear(
            metodo, l.Dado ? l.Dado : TDado([](int f) { return Uteis::RollDie(f); }), Campanha().vAtrPDJVlr);
        if (r.compraPontos) {
            // Buying points draws nothing: empty scores start at 8 and filled ones are kept.
            for (QLineEdit *e : EdtIni)
                if (e->text().trimmed().isEmpty())
                    e->setText(QStringLiteral("8"));
            EdtSunAtr->setText(QStringLiteral("0/") + QString::number(Campanha().vAtrPDJVlr));
            EdtSunAtr->show();
        } else {
            // The class on level 1 supplies the order for placing the scores; if it is not found
            // the order is empty.
            const std::optional<TClasseRegras> classe = RegrasClasse::Classe(id.toLongLong());
            const QString ordem = classe ? classe->atributos.trimmed() : QString();
            const std::array<int, 6> v = AtributosIniciais::Posiciona(r.valores, r.sugerida, ordem);
            if (r.sugerida)
                r.relatorio += QStringLiteral("\rOrdem Sugerida:") + ordem;
            for (int i = 0; i < 6; ++i)
                EdtIni[i]->setText(QString::number(v[i]));
        }
        if (l.Alerta)
            l.Alerta(r.relatorio + QStringLiteral("\r") + QString::fromUtf8("* Cada Alteração dos Atributos gera um Log."));
    }
    // One call after all six scores are set does the point count and the Constitution update
    // together.
    EdtFor1Change();
    s.vAbrirNiveis = true;
    // An argument above zero selects the notice for changed abilities and keeps the initial scores
    // reachable while the rest is locked.
    MostraBloqueio(81);
    // ContaPontos hides this button only when points are bought, so the other methods need it
    // hidden here.
    BtnAtrSort->hide();
    Desabilita();
}

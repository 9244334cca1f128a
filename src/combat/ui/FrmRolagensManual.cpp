// The typed physical dice and the clearing button, and the roll button's branch for the
// grapple family. The checks and the rolls are in src/combat/dice (DadosManuais,
// AtaqueEspecial); this file reads the controls and applies what comes back.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "AtaqueEspecial.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "DadosManuais.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmAcoes.h"
#include "Listas.h"
#include "Mensagem.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Feeds typed physical dice into the normal roll, clears the dice boxes and rolls the special
// manoeuvres. BtnManualClick has the typed values checked against the maximum from
// maximoDanoDoForm, stores them in EstadoRolagem() and then runs BtnSortClick, so typed and thrown
// dice share one path. TRamoEspecial is a link in the roll button's chain: it refreshes the
// targets for every kind it receives, then either rolls the manoeuvre or hands on. LigarEspecial
// installs that link and fills the hooks that are still empty.
int inteiroManual(const QString &t, int padrao)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// Copies the first six columns of each row as text. A null grid gives an empty list, and a missing
// cell an empty string, so no row is dropped.
QList<Rolagem::TLinhaAlvo> linhasGrade(const QTableWidget *g)
{
    QList<Rolagem::TLinhaAlvo> l;
    if (!g)
        return l;
    for (int r = 0; r < g->rowCount(); ++r) {
        const auto cel = [&](int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
        l.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    return l;
}

// The most the chosen roll's damage dice can show, as the attack roll would count them.
int maximoDanoDoForm(const TFrmRolagens &f, const QString &tipo)
{
    const TEstadoRolagem &e = EstadoRolagem();
    QList<Rolagem::TLinhaDano> linhas;
    for (int i = 2; i <= 8 && i < f.Dados.size(); ++i)
        linhas << Rolagem::TLinhaDano{f.Dados[i].faces, f.Dados[i].qd->text(), f.Dados[i].sd->text()};
    Rolagem::TArmaCritico arma;
    // Text that is not a whole number takes the default: " 3 " gives 3, while "x3" or an empty box
    // gives a decisivo of 2.
    arma.decisivo = inteiroManual(e.arma.sDECISIVO, 2);
    arma.qtdd = inteiroManual(e.arma.sQTDD, 0);
    arma.dado = e.arma.sDADO;
    arma.multiDn = e.arma.MultiDn;
    arma.extraCritico = Rolagem::BaseRolagem().listas.decisivo;
    // An ally's roll must not gain from the talents of the character on the sheet, so the list is
    // blank for allies.
    const QString talentos =
        Sessao().OrgPDJ == QLatin1String("Aliados") ? QString() : EstadoPersonagem().PerAllTal;
    // The extra dice are uses times dice per use: 2 uses at 3 dice each make 6. Without the
    // usos635 hook none are counted.
    if (Uteis::ListContains(QStringLiteral("635"), talentos, true, false, true) && PassosRolar().usos635)
        arma.dados635 = PassosRolar().usos635(tipo) * Rolagem::DadosTalento635(e.arma.MultiDn);
    return Rolagem::MaximoDano(linhas, arma);
}

// The metamagic line and the target list are prepared before the kind is judged. A handler further
// down the chain, such as the spells' one, therefore finds rc.alvos already refreshed when this
// branch runs ahead of it.
struct TRamoEspecial {
    std::function<void(const QString &, const QString &)> anterior;
    void operator()(const QString &tipo, const QString &titulo) const
    {
        TFrmRolagens *f = FrmRolagens;
        const TSessao &s = Sessao();
        TEstadoRolagem &e = EstadoRolagem();
        TRolagemEmCurso &rc = RolagemEmCurso();
        if (f && s.CallingFormName.contains(QLatin1String("FrmMagias"))) {
            const Rolagem::TGradesOrigem &g = Rolagem::GradesOrigem();
            // The item and feat lookups go in as functions, so LinhaMetamagia asks for names just
            // as it needs them. An empty line adds nothing to the box.
            const QString linha = Rolagem::LinhaMetamagia(
                s.MetaAtivos, g.metaPreparada ? g.metaPreparada() : QString(),
                [](const QString &id) { return Uteis::ItemLookup(id, QStringLiteral("ITEM"), QString()); },
                [](const QString &id) { return Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()); });
            if (!linha.isEmpty())
                f->MenResult->append(linha);
        }
        if (f) {
            // The present targets go in as anterior and the answer overwrites rc.alvos, so
            // AlvosDaOrigem has the old list at hand when it decides.
            Rolagem::TOrigemAlvos o;
            o.callingFormName = s.CallingFormName;
            o.beneficios = s.vBENEFICIOS;
            o.perNome = EstadoPersonagem().PerNome;
            o.anterior = rc.alvos;
            o.gradeMagias = Rolagem::GradesOrigem().magias;
            o.gradeAcoes = Rolagem::GradesOrigem().acoes;
            rc.alvos = Rolagem::AlvosDaOrigem(o);
        }
        // The manoeuvre is recognised by vATQ_AE in the roll's state, not by the kind's text.
        if (!f || !Rolagem::ManobraDe(e.vATQ_AE)) {
            if (anterior)
                anterior(tipo, titulo);
            else if (f)
                f->FimRolagem();
            return;
        }
        Rolagem::TEntradaManobra m;
        m.ataqueEspecial = e.vATQ_AE;
        m.qtdToque = f->Dados[1].qd->text();
        m.modToque = f->Dados[1].sd->text();
        // Row 9 holds the opposed roll's dice. A form without that row leaves both fields empty.
        if (f->Dados.size() > 9) {
            m.qtdResistido = f->Dados[9].qd->text();
            m.modResistido = f->Dados[9].sd->text();
        }
        m.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, f->RbIniVan->isChecked(), f->RbIniDes->isChecked());
        m.infAc = e.InfAc;
        m.titulo = titulo;
        m.tipoDano = e.arma.TpArma;
        m.quebra = e.arma.CallQuebra;
        m.alvos = rc.alvos;
        const Rolagem::TSaidaManobra r = RolaManobra(m);
        // The manoeuvre's memo replaces the box, unlike the spells' lines, which are appended to
        // it.
        f->MenResult->clear();
        for (const QString &l : r.memo)
            f->MenResult->append(l);
        if (!r.enviar) {
            DadosUi::Alerta(r.alerta);
            f->FimRolagem(false);
            return;
        }
        // The hook is used when there is one, so another sender can be put in its place. Otherwise
        // the player is asked to pass the result on.
        if (PassosRolar().enviaParte)
            PassosRolar().enviaParte(m.alvos, QString(), r.parte);
        else
            DadosUi::Alerta(QStringLiteral("O envio das rolagens não está disponível; avise o mestre do resultado."));
        f->FimRolagem();
    }
};

} // namespace

// Nothing is stored until the check passes and, for a sheet's roll, the master has been told. A
// refusal leaves InfAc, InfCri and InfDn untouched.
void TFrmRolagens::BtnManualClick()
{
    DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnManualClick"));
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    const QString tipo = CmbRola->currentIndex() >= 0 ? CmbRola->currentText() : QString();
    const Rolagem::TSaidaManual r =
        Rolagem::ChecaManual({EdtAc->text(), EdtCrit->text(), EdtDn->text(), LbDano->text(), maximoDanoDoForm(*this, tipo)});
    if (!r.ok()) {
        DadosUi::Alerta(r.alerta);
        if (r.limpaAc)
            EdtAc->clear();
        // Puts the cursor in the box the check complained about. ModificadorD20 is the modifier
        // box of row 1, not one of the typed-dice boxes.
        switch (r.foco) {
        case Rolagem::TSaidaManual::Ac: EdtAc->setFocus(); break;
        case Rolagem::TSaidaManual::ModificadorD20: Dados[1].sd->setFocus(); break;
        case Rolagem::TSaidaManual::Crit: EdtCrit->setFocus(); break;
        case Rolagem::TSaidaManual::Dn: EdtDn->setFocus(); break;
        case Rolagem::TSaidaManual::Nenhum: break;
        }
    } else {
        // Starts true because rolls from other origins need no notice to the master.
        bool avisado = true;
        if (s.CallingFormName.contains(QLatin1String("FrmFichas"))) {
            // Typed dice only count when the master hears of them.
            try {
                // The turn log comes after the send: if the send throws, no line is logged and the
                // roll does not start.
                Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), s.vID_CMP, QStringLiteral("0"),
                                    Rolagem::AvisoManualMestre(EstadoPersonagem().PerNome, tipo));
                s.vLogTurno += Rolagem::LogManual(tipo);
            } catch (const std::exception &ex) {
                avisado = false;
                DadosUi::Alerta(QStringLiteral("O mestre não pôde ser avisado dos valores digitados; nada foi rolado. ")
                       + MotivoErro(ex));
            }
        }
        if (avisado) {
            // These must be set before BtnSortClick, because the branches it leads to read the
            // typed values from EstadoRolagem().
            e.InfAc = r.infAc;
            e.InfCri = r.infCri;
            e.InfDn = r.infDn;
            BtnSortClick();
        }
    }
    // Reached on every outcome above, including a refused check, so the roll button is left
    // usable.
    BtnSort->setEnabled(true);
    DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnManualClick_End"));
}

// Rows are matched by their number of faces, not by position. A die that DadosLimpos does not list
// keeps its boxes.
void TFrmRolagens::BtnLimpSortClick()
{
    const QList<int> limpos = Rolagem::DadosLimpos();
    for (TDado &d : Dados) {
        if (!limpos.contains(d.faces))
            continue;
        d.qd->clear();
        d.sd->clear();
    }
    MenResult->clear();
    // Resetting the kind to none must not look like a choice, so CmbRola's signals are held until
    // the function ends.
    const QSignalBlocker b(CmbRola);
    CmbRola->setCurrentIndex(-1);
}

namespace DadosUi {

void LigarEspecial()
{
    auto &ramo = PassosRolar().outrosRamos;
    // Wraps whatever handler is there at the moment, so the branch linked later is asked first.
    if (!ramo.target<TRamoEspecial>())
        ramo = TRamoEspecial{ramo};
    RegistrarRespostasPontos();
    if (!PassosRolar().enviaParte)
        PassosRolar().enviaParte = [](const QString &alvos, const QString &d20, const Registro::TParte &parte) {
            EnviarRolagem(alvos, d20, [parte](const QString &) { return parte; });
        };
    Rolagem::TGradesOrigem &g = Rolagem::GradesOrigem();
    // The actions form is looked up at each call rather than now, since it may open or close
    // later; without it the list is empty.
    if (!g.acoes)
        g.acoes = [] { return AcoesUi::FrmAcoes ? linhasGrade(AcoesUi::FrmAcoes->GridPlays) : QList<Rolagem::TLinhaAlvo>(); };
}

}

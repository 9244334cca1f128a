// The roll button's branch for the free dice, the spells form's spells, the actions form's
// actions and the special abilities: the form's rows handed to Rolagem::RolaDadosLivres,
// then the spell's or the ability's ending, its lines into the result box and its record
// to the targets. Turning undead and any other kind go on to the branch that was there
// before. Also the kind set-up's handover to the spells form.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Aparencia.h"
#include "AtaqueEspecial.h"
#include "Campanha.h"
#include "DadosLivres.h"
#include "EnviaResultado.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "HabilidadeEspecial.h"
#include "Listas.h"
#include "PassosRolar.h"
#include "RolaMagia.h"
#include "RolaTeste.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// Takes over the roll button's handler for the remaining kinds and passes on what it does not
// treat to the handler it wrapped. One call gathers the form's rows into a TEntradaLivres, rolls
// them, writes the lines to MenResult and then goes to magia, to habilidade or straight to
// FimRolagem. The benefit and failure strings in Sessao() are shared state: for spells and actions
// they are replaced with the rolled ones before an ending reads them. Results leave through
// DadosUi::EnviarRolagem. LigarMagia has to run first, since it installs the handler and the
// spells handover.
QString u8Magia(const char *t) { return QString::fromUtf8(t); }

bool naLista(const char *item, const QString &lista)
{
    return Uteis::ListContains(QLatin1String(item), lista, true, false, true);
}

// The kind is lower-cased before the search, so the literal must stay in lower case. A match
// anywhere in the text counts.
bool expulsar(const QString &tipo)
{
    return tipo.toLower().contains(QLatin1String("expulsar ou fascinar mortos-vivos"));
}

// Who casts, as the spell's record names them.
QString conjurador()
{
    // The origin picks the source of the name: the sheet gives the character's, allies and shapes
    // give the NM tag of vIniAlvo, and any other origin falls back to the master's attacker.
    const TSessao &s = Sessao();
    if (s.OrgPDJ == QLatin1String("Ficha"))
        return EstadoPersonagem().PerNome;
    if (s.OrgPDJ == QLatin1String("Aliados") || s.OrgPDJ == QLatin1String("Forma"))
        return Uteis::GetTag(EstadoRolagem().vIniciAlvo, QStringLiteral("NM"));
    return Envio::EntradaDaSessao().atacanteMestre;
}

// The save chosen on the form, "" kind when none applies.
Registro::TSalvamento salvamentoDoForm(const TFrmRolagens &f)
{
    // A save needs RbSim checked, a DC of at least 1 and a chosen kind. With a DC of 0 the empty
    // save is returned, whatever the other boxes show.
    const int cd = Rolagem::ValorCaixa(f.EdtCD->text());
    const QString tipo = f.CmbTST->currentIndex() >= 0 ? f.CmbTST->currentText() : QString();
    if (!f.RbSim->isChecked() || cd < 1 || tipo.isEmpty())
        return {};
    // With no effect picked, EfeitoPadrao supplies the one that goes with the kind of save.
    const QString efeito = f.CmbEFT->currentIndex() >= 0 ? f.CmbEFT->currentText() : Rolagem::EfeitoPadrao(tipo);
    return {tipo, cd, efeito};
}

// Function object kept in outrosRamos, with the handler it replaced in anterior, which may be
// empty. Being a named type lets LigarMagia recognise it there.
struct TRamoMagia {
    std::function<void(const QString &, const QString &)> anterior;

    void operator()(const QString &tipo, const QString &titulo) const
    {
        TFrmRolagens *f = FrmRolagens;
        TSessao &s = Sessao();
        const QString &cfn = s.CallingFormName;
        // The two origins are tested apart and magias is looked at first below, so a spell ends in
        // magia even if its kind begins with AE_.
        const bool magias = naLista("FrmMagias", cfn);
        const bool acoes = naLista("FrmAcoes", cfn);
        const bool entra = tipo == QLatin1String("Outras Rolagens") || tipo.startsWith(QLatin1String("AE_"))
                           || magias || acoes;
        // The exclusions win over entra: turning undead and a player's test go on even when the
        // spells or actions form called.
        if (!f || !entra || expulsar(tipo) || Rolagem::TesteDoJogador(tipo, cfn)) {
            // With no earlier handler the roll is still closed through FimRolagem, so the form is
            // not left in the middle of it.
            if (anterior)
                anterior(tipo, titulo);
            else if (f)
                f->FimRolagem();
            return;
        }
        Rolagem::TConjuracao conj;
        if (magias) {
            // Checked before any die is thrown, so a missing spells form leaves the benefit
            // strings and the result box as they were.
            if (!Rolagem::FormMagias().conjuracao) {
                DadosUi::Alerta(u8Magia("O formulário de magias não está disponível: a magia não foi rolada."));
                f->FimRolagem(false);
                return;
            }
            conj = Rolagem::FormMagias().conjuracao();
        }
        const TEstadoRolagem &e = EstadoRolagem();
        Rolagem::TEntradaLivres l;
        l.tipo = tipo;
        l.magias = magias;
        l.acoes = acoes;
        l.qtdD20 = f->Dados[1].qd->text();
        l.modD20 = f->Dados[1].sd->text();
        // Row 1 is the d20 and has its own fields above; rows 2 to 8 are the free dice. Rows 0 and
        // 9 are left out here because magia reads them for the failure chance and for qtdRM and
        // modRM.
        for (int i = 2; i <= 8 && i < f->Dados.size(); ++i)
            l.linhas << Rolagem::TLinhaLivre{f->Dados[i].faces, f->Dados[i].qd->text(), f->Dados[i].sd->text()};
        l.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, f->RbIniVan->isChecked(), f->RbIniDes->isChecked());
        l.infAc = e.InfAc;
        l.infDn = e.InfDn;
        l.meta.ativos = s.MetaAtivos;
        l.meta.preparada = Rolagem::GradesOrigem().metaPreparada ? Rolagem::GradesOrigem().metaPreparada() : QString();
        l.meta.talentos = EstadoPersonagem().PerAllTal;
        l.meta.filtro = Uteis::GetTag(conj.registro, QStringLiteral("FILTRO"));
        // Tied to the order of CmbEFT's items: index 3, the fourth entry, turns the reduction on,
        // so reordering that list changes the roll.
        l.reduz = f->CmbEFT->currentIndex() == 3;
        l.beneficios = s.vBENEFICIOS;
        l.fracasso = s.vFRACASSO;
        const Rolagem::TSaidaLivres dados = RolaDadosLivres(l);
        for (const QString &linha : dados.linhas)
            f->MenResult->append(linha);
        // Must come before magia, which builds the record from the session strings. For free dice
        // and abilities called from elsewhere the session keeps its strings, and
        // FinalizaHabilidade returns its own copies.
        if (magias || acoes) {
            s.vBENEFICIOS = dados.beneficios;
            s.vFRACASSO = dados.fracasso;
        }

        if (magias) {
            magia(*f, conj, l.meta, dados);
            return;
        }
        if (tipo.startsWith(QLatin1String("AE_")) || tipo == QLatin1String("Outras Rolagens")) {
            habilidade(*f, tipo, dados);
            return;
        }
        // An action: its rolled values went into its benefit strings.
        f->FimRolagem();
    }

    static void magia(TFrmRolagens &f, const Rolagem::TConjuracao &conj, const Rolagem::TMetamagia &meta, const Rolagem::TSaidaLivres &dados)
    {
        const TEstadoRolagem &e = EstadoRolagem();
        const TSessao &s = Sessao();
        Rolagem::TEntradaMagia m;
        m.conjuracao = conj;
        m.meta = meta;
        m.qtdD20 = f.Dados[1].qd->text();
        m.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, f.RbIniVan->isChecked(), f.RbIniDes->isChecked());
        m.infAc = e.InfAc;
        // Row 9 is optional. On a shorter form qtdRM and modRM keep their defaults.
        if (f.Dados.size() > 9) {
            m.qtdRM = f.Dados[9].qd->text();
            m.modRM = f.Dados[9].sd->text();
        }
        m.chanceFalha = f.Dados[0].sd->text();
        m.alvos = RolagemEmCurso().alvos;
        m.conjurador = conjurador();
        // The units are copied just when the target is a group; otherwise m.bando stays at its
        // default.
        if (e.bando.alvo)
            m.bando = e.bando.unidades;
        const Rolagem::TSaidaMagia r = RolaMagia(m, dados);
        for (const QString &linha : r.linhas)
            f.MenResult->append(linha);
        if (!r.enviar) {
            // The alert's text also decides the ending below, by exact comparison. Rewording it
            // where RolaMagia produces it means changing that comparison too.
            DadosUi::Alerta(r.alerta);
            // A failed cast is a cast; a roll without targets can be made again.
            f.FimRolagem(r.alerta == QLatin1String("Falha Arcana, a Magia Falhou!"));
            return;
        }
        // The last argument carries vElE when vDNA and vElE are both filled, and is empty if
        // either one is missing.
        const Registro::TMagia registro =
            Rolagem::MagiaDoRegistro(conj, s.vBENEFICIOS, s.vFRACASSO, salvamentoDoForm(f), f.RbTQ->isChecked(),
                            !s.vDNA.isEmpty() && !s.vElE.isEmpty() ? s.vElE : QString());
        const Registro::TParte parte = r.parte;
        // The first callback gives every target the same part; the second completes the entry with
        // the spell's record. Both capture copies because an entry can be held for a question and
        // sent after this method has returned.
        DadosUi::EnviarRolagem(m.alvos, r.d20, [parte](const QString &) { return parte; },
                               [registro, conj](Envio::TEntradaEnvio &en) {
                                   en.magia = registro;
                                   en.qrMagia = conj.registro;
                                   en.rodadasRepete = conj.rodadasRepete;
                                   // The spells form's own targets grid addresses the records.
                                   if (Rolagem::GradesOrigem().magias)
                                       en.grade = Rolagem::GradesOrigem().magias();
                               });
        f.FimRolagem();
    }

    // Ending shared by the AE_ abilities and the free dice. FinalizaHabilidade works on the dice
    // already rolled, so nothing from the free rows is thrown again here.
    static void habilidade(TFrmRolagens &f, const QString &tipo, const Rolagem::TSaidaLivres &dados)
    {
        const TSessao &s = Sessao();
        Rolagem::TEntradaHabilidade h;
        h.tipo = tipo;
        h.titulo = RolagemEmCurso().titulo;
        h.qtdD20 = f.Dados[1].qd->text();
        h.tipoDano = f.CmbTpDano->currentIndex();
        h.descricao = f.EdtDesc->text();
        h.testa = f.RbSim->isChecked();
        h.cd = f.EdtCD->text();
        h.salvamento = f.CmbTST->currentIndex() >= 0 ? f.CmbTST->currentText() : QString();
        h.efeito = f.CmbEFT->currentIndex() >= 0 ? f.CmbEFT->currentText() : QString();
        h.alvos = RolagemEmCurso().alvos;
        h.beneficios = s.vBENEFICIOS;
        h.fracasso = s.vFRACASSO;
        const Rolagem::TSaidaHabilidade r = FinalizaHabilidade(h, dados);
        for (const QString &linha : r.linhas)
            f.MenResult->append(linha);
        if (!r.efeito.isEmpty()) {
            // Shows the effect the ending settled on. The blocker keeps CmbEFT's change handlers
            // quiet, since this is not a choice made by the user.
            const QSignalBlocker b(f.CmbEFT);
            f.CmbEFT->setCurrentText(r.efeito);
        }
        // Free dice stop here: their lines are in the box and nothing is sent, so they need no
        // targets and show no alert.
        if (!tipo.startsWith(QLatin1String("AE_"))) {
            f.FimRolagem();
            return;
        }
        if (!r.enviar) {
            DadosUi::Alerta(r.alerta);
            f.FimRolagem(false);
            return;
        }
        const Registro::TParte parte = r.parte;
        // The d20 text goes empty. The second callback sets the benefits, the failure string and
        // the save, and leaves the rest of en.magia as it was prepared.
        DadosUi::EnviarRolagem(h.alvos, QString(), [parte](const QString &) { return parte; },
                               [r](Envio::TEntradaEnvio &en) {
                                   en.beneficios = r.beneficios;
                                   en.fracasso = r.fracasso;
                                   en.magia.salvamento = r.salvamento;
                               });
        f.FimRolagem();
    }
};

// The dialogs of the spells handover.
struct TAvisosMagia : IPerguntasRolagem {
    void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n) override
    {
        DadosUi::Pergunta(texto, b1, b2, b3, n);
    }
    void Alerta(const QString &texto) override { DadosUi::Alerta(texto); }
};

}

namespace DadosUi {

// May be called again: each hook is filled after a check of what it already holds.
void LigarMagia()
{
    auto &ramo = PassosRolar().outrosRamos;
    // The braces copy the current handler into anterior before ramo, a reference to the shared
    // hook, is overwritten.
    if (!ramo.target<TRamoMagia>())
        ramo = TRamoMagia{ramo};
    Rolagem::IPassosTipo *&passos = PassosTipo();
    if (!dynamic_cast<Rolagem::TPassosMagias *>(passos)) {
        // Both objects are static because the shared pointer goes on using them after this
        // function returns. The previous steps are handed to entrega, so they stay reachable
        // behind it.
        static TAvisosMagia avisos;
        static Rolagem::TPassosMagias entrega(passos, &avisos);
        passos = &entrega;
    }
    if (!Rolagem::FormMagias().guardaLugar)
        Rolagem::FormMagias().guardaLugar = [] {
            if (FrmRolagens)
                Aparencia::GetSize(FrmRolagens);
        };
}

}

// Turning undead on the dice form: the kind set-up's step (dice, targets hidden, the
// alert), the roll button's branch (the day's limit, the table, the report to the master)
// and the answers of the limit question 219.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "ExpulsarMortos.h"
#include "FontesTipo.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"

#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// The ally's feats come through an outlet that may not be wired; empty text then stands for no
// feats.
QString talentosAliado()
{
    const auto &f = Envio::VizinhosEnvio().talentosAliado;
    return f ? f() : QString();
}

// The turning step of the kind set-up; every other step goes on to whoever was there.
struct TPassoExpulsar : Rolagem::IPassosTipo {
    // The next link of the chain, set by LigarExpulsar; null when nobody was there before.
    Rolagem::IPassosTipo *anterior = nullptr;
    // The Expulsar step is dealt with here and is not passed on. Its changes to the fields travel
    // through c, while the text MontaExpulsar returns goes to the alert. With no earlier link, the
    // other steps answer false.
    bool Executa(Rolagem::Passo passo, const QString &tipo, Rolagem::TCamposTipo &c) override
    {
        if (passo != Rolagem::Passo::Expulsar)
            return anterior ? anterior->Executa(passo, tipo, c) : false;
        TFontesTipo fontes;
        const Rolagem::TValoresPersonagem p = fontes.Personagem();
        const TSessao &s = Sessao();
        Rolagem::TEntradaMontaExpulsar e;
        e.complemento = fontes.Especiais().value(Rolagem::IndiceEspecial(tipo)).value(Rolagem::ColEspecial::Complemento);
        e.carisma = p.atributos[Rolagem::Hab::CAR];
        e.ativos = s.vAllAtivos;
        e.ativosAliado = s.vAtivosAli;
        e.talentos = p.talentos;
        e.itens = p.itens;
        e.talentosAliado = talentosAliado();
        DadosUi::Alerta(Rolagem::MontaExpulsar(e, c));
        return false;
    }
    // With no earlier link this falls back to the session's own DnAddSessao, so the damage text is
    // still handled; CmbBaseChg has no such fallback and does nothing.
    void DnAdd(const QString &dna, Rolagem::TCamposTipo &c) override
    {
        if (anterior)
            anterior->DnAdd(dna, c);
        else
            Rolagem::DnAddSessao(dna, c);
    }
    void CmbBaseChg(Rolagem::TCamposTipo &c) override
    {
        if (anterior)
            anterior->CmbBaseChg(c);
    }
};

// The roll button's branch for turning, kept as a named type instead of a lambda so that
// LigarExpulsar can recognise it inside the std::function. It holds the branch it replaced and
// hands over to it the rolls that are not its own.
struct TRamoExpulsar {
    std::function<void(const QString &, const QString &)> anterior;
    void operator()(const QString &tipo, const QString &titulo) const
    {
        TFrmRolagens *f = FrmRolagens;
        TSessao &s = Sessao();
        // A turning opened from a form whose name contains FrmMagias is also left to the earlier
        // branch. Where there is none, the common ending must still run, since it is what enables
        // the button again.
        if (!f || !Rolagem::TipoExpulsar(tipo) || s.CallingFormName.contains(QLatin1String("FrmMagias"))) {
            if (anterior)
                anterior(tipo, titulo);
            else if (f)
                f->FimRolagem();
            return;
        }
        TEstadoRolagem &est = EstadoRolagem();
        const TEstadoPersonagem &per = EstadoPersonagem();
        TFontesTipo fontes;
        Rolagem::TEntradaExpulsar e;
        e.tipo = tipo;
        e.especiais = fontes.Especiais();
        e.qtdD20 = f->Dados[Rolagem::Dado::D20].qd->text();
        e.modD20 = f->Dados[Rolagem::Dado::D20].sd->text();
        // The indexes from D12 to D2 must stay consecutive, D2 included. The second test stops at
        // the rows the form really has, so a shorter form gives fewer lines.
        for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2 && i < f->Dados.size(); ++i)
            e.linhas << Rolagem::TLinhaExpulsar{f->Dados[i].faces, f->Dados[i].qd->text(), f->Dados[i].sd->text()};
        e.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, f->RbIniVan->isChecked(), f->RbIniDes->isChecked());
        e.infAc = est.InfAc;
        e.infDn = est.InfDn;
        e.talentos = per.PerAllTal;
        e.itens = per.PerAllItm;
        e.talentosAliado = talentosAliado();
        // The actions list counts no use for a turning: the roll spends it, however opened.
        e.contaLimite = !s.vMestre;
        e.temDiario = Rolagem::DiarioTemExpulsar(per.talentos);
        e.usosDia = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Dia"),
                                    QStringLiteral("TAL_19"));
        e.carisma = fontes.Personagem().atributos[Rolagem::Hab::CAR];
        e.adicionais = Rolagem::ExpulsoesAdicionais(per.talentos);
        // This is how the answer to the limit question gets back here: answer 1 sets
        // TagExpulsarAlemLimite and presses the button again, and that second pass reads it from
        // the Tag.
        e.tagBotao = f->BtnSort->property("Tag").toInt();
        e.jogaPersonagem = s.vPDJ;
        e.perNome = per.PerNome;
        e.idCmp = s.vID_CMP;

        // RolaExpulsar's result is applied further down by AplicaExpulsar, so the question's path
        // leaves before those effects are carried out.
        const Rolagem::TSaidaExpulsar r = RolaExpulsar(e);
        f->MenResult->clear();
        if (r.pergunta) {
            // The second button has no text. The two that have one, first and third, match answers
            // 1 and 3 registered in LigarExpulsar.
            DadosUi::Pergunta(r.textoPergunta, QStringLiteral("Sim"), QString(), QString::fromUtf8("Não"),
                              Rolagem::PerguntaExpulsarNumero);
            // The Tag has to be set before the ending, which reads it to learn the state of the
            // question. Passing false keeps the unfinished roll out of the pending turn text and
            // leaves InfAc, InfCri and InfDn as they are for the second pass.
            f->BtnSort->setProperty("Tag", 1);
            f->FimRolagem(false);
            return;
        }
        est.rAuto.clear();
        Rolagem::AplicaExpulsar(r, Rolagem::EfeitosExpulsarPadrao());
        // The lines go into the box before FimRolagem, because the ending takes the roll's result
        // from the box's text.
        for (const QString &linha : r.memo)
            f->MenResult->append(linha);
        f->FimRolagem();
    }
};

}

namespace DadosUi {

void LigarExpulsar()
{
    auto &ramo = PassosRolar().outrosRamos;
    // A repeated call that finds this branch already in place leaves it alone; wrapping it again
    // would only add another layer. The braces copy the former branch into anterior before the
    // assignment replaces it.
    if (!ramo.target<TRamoExpulsar>())
        ramo = TRamoExpulsar{ramo};

    // Wrapped once: a second wrap would put the step inside its own chain.
    static TPassoExpulsar passo;
    static bool embrulhou = false;
    // The step is static, so the pointer left in PassosTipo stays valid after this function
    // returns. It is put back if the chain was emptied meanwhile. When the head is already this
    // step, anterior becomes null, as pointing it at itself would make Executa call itself without
    // end.
    if (!PassosTipo() || !embrulhou) {
        passo.anterior = PassosTipo() == &passo ? nullptr : PassosTipo();
        PassosTipo() = &passo;
        embrulhou = true;
    }

    const QString dono = QStringLiteral("FrmRolagens");
    // Answer 1 presses the button again by code. The Tag goes first, since the new pass reads it
    // as it gathers its entry.
    Respostas().Registrar(Rolagem::PerguntaExpulsarNumero, 1, dono, [](const TContextoResposta &) {
        if (!FrmRolagens)
            return;
        FrmRolagens->BtnSort->setProperty("Tag", Rolagem::TagExpulsarAlemLimite);
        FrmRolagens->BtnSortClick();
    });
    // Declining leaves no question open: the next roll's ending must run whole.
    Respostas().Registrar(Rolagem::PerguntaExpulsarNumero, 3, dono, [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->BtnSort->setProperty("Tag", 0);
    });
}

}

// The roll button's branch for the player's tests, luck and initiative: the form's values
// handed to Rolagem::RolaTeste, its lines into the result box, then the common ending.
// Any other kind goes on to the branch that was there before.
#include "FrmRolagens.h"

#include "Campanha.h"
#include "EstadoRolagem.h"
#include "PassosRolar.h"
#include "RolaTeste.h"
#include "Sessao.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

struct TRamoTeste {
    std::function<void(const QString &, const QString &)> anterior;
    void operator()(const QString &tipo, const QString &titulo) const
    {
        TFrmRolagens *f = FrmRolagens;
        if (!f || !Rolagem::TesteDoJogador(tipo, Sessao().CallingFormName)) {
            if (anterior)
                anterior(tipo, titulo);
            else if (f)
                f->FimRolagem();
            return;
        }
        const TEstadoRolagem &e = EstadoRolagem();
        Rolagem::TEntradaTeste t;
        t.tipo = tipo;
        t.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, f->RbIniVan->isChecked(), f->RbIniDes->isChecked());
        t.modo = Rolagem::ModoDaRegra(Campanha().vSecessoFalahas, e.rAcao);
        t.bonus = f->Dados[1].sd->text();
        t.infAc = e.InfAc;
        t.infDn = e.InfDn;
        t.semTreino = e.codigoSemTreino;
        const Rolagem::TSaidaTeste saida = RolaTeste(t);
        for (const QString &linha : saida.linhas)
            f->MenResult->append(linha);
        // A requested test or initiative rolled here answers whoever waits for it. The tracker
        // writes the value into its column, so it is the total and not the bare die; the point
        // offer belongs to the ending's report and is not asked twice.
        const QString &aguardando = Sessao().vAguardando;
        if (!aguardando.isEmpty() && aguardando == tipo) {
            TRolagemEmCurso &rc = RolagemEmCurso();
            const bool oferta = rc.ofertaPontos;
            rc.ofertaPontos = false;
            DadosUi::EnviarRolagem(rc.alvos, QString::number(saida.total), {});
            rc.ofertaPontos = oferta;
        }
        f->FimRolagem();
    }
};

}

namespace DadosUi {

void LigarTeste()
{
    auto &ramo = PassosRolar().outrosRamos;
    if (ramo.target<TRamoTeste>())
        return;
    ramo = TRamoTeste{ramo};
}

}

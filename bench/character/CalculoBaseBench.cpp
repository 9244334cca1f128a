// Times the base values of a level-20 character of three classes (wizard 8, fighter 6,
// cleric 6) with 40 feats (those with benefit texts first), 15 items carried (those with
// benefit texts, then the magic ones: the catalogue holds few of either) and a worn armour and shield, the way
// a load runs them: with the sheet-changed flag set, so the benefit gathering is part of
// every run. Before each run the character's benefit rows are emptied, as a load does.
// Measured on the data module's own connection to a copy of the rules database the build
// made; the first run fills the cached lookups.
//
//   tavro_bench_calculo_base [runs]      (default 20; prints the first run and the median)

#include "PersonagemBench.h"

#include "Beneficios.h"
#include "CalculoBase.h"
#include "ClassesBeneficio.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "Personagem.h"
#include "SepararBeneficios.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

using Bench::mediana;
using Bench::SemFontes;

void personagem()
{
    Bench::personagem("SELECT ID, ITEM FROM item ORDER BY ifnull(BENEFICIOS, '') = '', "
                      "ifnull(MAGICO, 0) DESC, ID LIMIT 15");
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Espaco"), QStringLiteral("TorsoSobre"),
                    QStringLiteral("Cota de Malha"));
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Espaco"), QStringLiteral("Escudo"),
                    QStringLiteral("Escudo de Corpo"));
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Imprimir"), QStringLiteral("Familiar"),
                    QStringLiteral("<ID>543</ID>"));
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir pasta;
    if (!Bench::copiaBanco(pasta))
        return 1;
    Bench::abreFicha(pasta);
    Sessao().vID_CMP = QStringLiteral("0");
    Campanha().vItensQuebram = true;
    SemFontes fontes;
    Uteis::FontesSeparar() = &fontes;
    personagem();

    // The server's rows of the worn armour and shield; nothing is written to it.
    TServicosCalculo s;
    s.SelectRows = [](const QString &, const QString &, const QString &, const QString &condicao) {
        if (condicao.endsWith(QStringLiteral("'Cota de Malha'")))
            return QStringLiteral("<Reg_0001><ID>1</ID><ID_ITEM>122</ID_ITEM><QUEBRAR>||30|</QUEBRAR><PV>12</PV>"
                                  "<CUSTOM><CA></CUSTOM><CLASSIFICACAO>Armadura Média</CLASSIFICACAO></Reg_0001>");
        if (condicao.endsWith(QStringLiteral("'Escudo de Corpo'")))
            return QStringLiteral("<Reg_0001><ID>2</ID><ID_ITEM>133</ID_ITEM><QUEBRAR>||30|</QUEBRAR><PV>0</PV>"
                                  "<CUSTOM></CUSTOM></Reg_0001>");
        return QString();
    };
    s.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) { return 1; };

    QVector<double> tempos;
    double primeiro = 0;
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios_org WHERE ID_BEN IN "
                                               "(SELECT ID FROM beneficios WHERE ID_PM = 'PDJ_20')"))
            .run();
        Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios WHERE ID_PM = 'PDJ_20'")).run();
        Uteis::ActivatableBenefits().resize(1);
        EstadoPersonagem().fichaAlterada = true;
        QElapsedTimer relogio;
        relogio.start();
        CalculoBase::Calcular(s);
        const double ms = relogio.nsecsElapsed() / 1e6;
        if (r == 0)
            primeiro = ms;
        else
            tempos.append(ms);
    }
    if (!Uteis::ErrorBuffer().isEmpty())
        std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer().left(2000)));
    std::printf("feats: %lld, items: %lld, classes: %lld, armour class total: %s\n",
                static_cast<long long>(EstadoPersonagem().talentos.size() - 1),
                static_cast<long long>(EstadoPersonagem().itens.size()),
                static_cast<long long>(PersonagemRegras().niveisClasse.size() - 1),
                qPrintable(QString::number(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"),
                                                              QStringLiteral("PDJ_20"), QStringLiteral("P")))));
    std::printf("CalculoBase with its gathering: first run %.2f ms, median of %d runs %.2f ms\n", primeiro, rodadas,
                mediana(tempos));
    Uteis::FontesSeparar() = nullptr;
    delete FrmModulo;
    FrmModulo = nullptr;
    return 0;
}

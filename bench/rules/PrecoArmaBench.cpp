// Prices a +3 longsword carrying six special abilities and six stored spells, as the weapon
// tab does after one control change: the guards, then the calculation over the rules
// database (abilities, spells, classes, feats looked up again on every run). Measured on
// the data module's own connection to a copy of the rules database the build made.
//
//   tavro_bench_preco [runs]      (default 200; prints the first run and the median)

#include "FrmModulo.h"
#include "DadosPrecoBanco.h"
#include "IBancoRegras.h"
#include "PrecoArma.h"
#include "RegrasPreco.h"
#include "TabelasRegras.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

QStringList PrimeirosNomes(const char *sql)
{
    QStringList r;
    Sql::Comando q = Regras::Banco().Prepara(QString::fromUtf8(sql));
    while (q.step())
        r << q.texto(0);
    return r;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir pasta;
    const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!pasta.isValid() || !QFile::copy(origem, pasta.filePath(QStringLiteral("dd.dll")))) {
        std::fprintf(stderr, "no scratch folder or no %s (build the rules_db target)\n", qPrintable(origem));
        return 1;
    }
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Preco::TDadosPrecoBanco dados;

    Preco::TEscolhaArma e;
    e.idItem = 72; // longsword
    e.melhoria = 4;
    for (const QString &h :
         PrimeirosNomes("select HABILIDADE from habilidades where TIPO = 'Arma CC' and CUSTO is null order by ID limit 6"))
        e.linhas.append({h, {}, {}, {}, {}, {}});
    const QStringList magias = PrimeirosNomes("select m.MAGIA from magias m where exists (select 1 from magias_cla c "
                                              "where c.ID_MAG = m.ID and c.ID_CLA = 5) order by m.ID limit 6");
    for (const QString &m : magias) {
        const Preco::TEntradasClasse c = Preco::EntradasClasse(dados, dados.Magia(m).id);
        e.linhas.append({m, c.Escolhida(), QStringLiteral("12"), QStringLiteral("3/dia"), {}, {}});
    }
    e.magia = {magias.value(0), e.linhas.value(6)[1], QStringLiteral("12"), false, QStringLiteral("3"),
               QStringLiteral("Potencializar Magia"), {}};
    if (e.linhas.size() != 12) {
        std::fprintf(stderr, "the rules database gave %lld rows, not 12\n", static_cast<long long>(e.linhas.size()));
        return 1;
    }

    QVector<double> tempos;
    double primeiro = 0;
    double preco = 0;
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        e.tamanho = 3 + r % 3; // the control that changed
        QElapsedTimer t;
        t.start();
        const Preco::TCorrecao k = Preco::NormalizaARM(dados, e);
        const Preco::TResultadoPreco p = Preco::CalculaARM(dados, e);
        const double ms = t.nsecsElapsed() / 1e6;
        preco += p.preco + (k.Nada() ? 0 : 1);
        if (r == 0)
            primeiro = ms;
        else
            tempos << ms;
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("weapon with 6 abilities and 6 spells, one control changed: first run %.2f ms, median %.2f ms, "
                "p99 %.2f ms over %d runs (goal 10 ms)\n",
                primeiro, tempos[tempos.size() / 2], tempos[std::min<qsizetype>(tempos.size() - 1, tempos.size() * 99 / 100)],
                rodadas);
    return preco > 0 ? 0 : 1;
}

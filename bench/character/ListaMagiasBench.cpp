// Times the spells page's known-spell list (Magias::MontaGrid, mode "Conhecidas") on the
// full catalogue: a level-20 cleric (class 3) with two domains, and a level-20 wizard
// (class 8) with 300 known spells of its list. Measured on the data module's own
// connection to a copy of the rules database the build made; the first run fills the
// cached lookups.
//
//   tavro_bench_lista_magias [runs]      (default 20; prints the first run and the median)

#include "PersonagemBench.h"

#include "GradeMagias.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

QStringList classeBench(const char *id, const char *nome)
{
    QStringList l(ColResumoClasse::Colunas, QString());
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NV] = "20";
    l[ColResumoClasse::TipoConj] = QString::fromUtf8(id) == "3" ? "D" : "A";
    l[ColResumoClasse::NivelConj] = "20";
    l[ColResumoClasse::Circulo] = "9";
    l[ColResumoClasse::Nome] = QString::fromUtf8(nome);
    return l;
}

void mede(const char *nome, const Magias::TPedidoGrade &p, int rodadas)
{
    QVector<double> tempos;
    qsizetype linhas = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        linhas = Magias::MontaGrid(p).linhas.size();
        tempos << t.nsecsElapsed() / 1e6;
    }
    std::printf("%s: %lld rows, first %.1f ms, median %.1f ms (goal 100 ms)\n", nome, static_cast<long long>(linhas),
                tempos.first(), Bench::mediana(tempos));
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

    Magias::TPedidoGrade clerigo;
    clerigo.classes = {QStringList(ColResumoClasse::Colunas, QString()), classeBench("3", "Clérigo")};
    clerigo.nivelDivino = 20;
    for (const QStringList &d : Bench::linhas("SELECT ID_DOM FROM magias_cla WHERE ID_DOM > 0 and ID_DOM <> 124 "
                                              "GROUP BY ID_DOM ORDER BY count(*) DESC LIMIT 2"))
        clerigo.dominios << d.value(0).toLongLong();
    mede("cleric 20, two domains", clerigo, rodadas);

    Magias::TPedidoGrade mago;
    mago.classes = {QStringList(ColResumoClasse::Colunas, QString()), classeBench("8", "Mago")};
    mago.nivelArcano = 20;
    // The wizard's list is read from list 5's rows.
    for (const QStringList &m : Bench::linhas("SELECT DISTINCT ID_MAG FROM magias_cla WHERE ID_CLA = 5 ORDER BY 1 LIMIT 300"))
        mago.listas.conhecidas << m.value(0).toLongLong();
    std::printf("wizard's known list: %lld ids\n", static_cast<long long>(mago.listas.conhecidas.size()));
    mede("wizard 20, 300 known", mago, rodadas);
    return 0;
}

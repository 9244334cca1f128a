// Builds the feat table of a level-20 elf of three classes (monk 7, ranger 7, paladin 6)
// the way an opening does: SetaTalentos, then MontaTalentos over a sheet whose every
// feat slot is filled. Measured on the data module's own connection to a copy of the
// rules database the build made; the first run fills the cached lookups.
//
//   tavro_bench_character [runs]      (default 20; prints the first run and the median)

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FrmModulo.h"
#include "Personagem.h"
#include "PersonagemBench.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Talentos.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

using Bench::mediana;

namespace {

void personagem()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.idRaca = QStringLiteral("3");
    e.idMonstroRaca = QStringLiteral("3");
    e.nomeRaca = QStringLiteral("Elfo");
    e.tipoCriatura = QString::fromUtf8("Humanóide");
    e.subtiposCriatura = QStringLiteral("Elfo");
    const struct {
        const char *id;
        const char *nome;
    } classes[] = {{"9", "Monge"}, {"11", "Ranger"}, {"10", "Paladino"}};
    int nivelClasse[3] = {0, 0, 0};
    e.niveis.resize(1);
    for (int n = 1; n <= 20; ++n) {
        const int c = n <= 14 ? (n - 1) % 2 : 2;
        e.niveis.append({QLatin1String(classes[c].id), QString::number(n), QString::number(++nivelClasse[c]),
                         QString::fromUtf8(classes[c].nome), QStringLiteral("6")});
    }
    PersonagemRegras().nivel = 20;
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
    personagem();

    // Every row gets a stored slot, as a character whose choices were all made.
    Talentos::SetaTalentos();
    TFicha f;
    const Tabela &t = EstadoPersonagem().talentos;
    for (int n = 0; n < t.size(); ++n)
        f.SetTalento(n, {t[n][ColTalento::Id].isEmpty() ? QStringLiteral("12") : t[n][ColTalento::Id],
                         t[n][ColTalento::Texto], QStringLiteral("Destreza"), QString(), t[n][ColTalento::DV]});

    QVector<double> tempos;
    double primeiro = 0;
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        QElapsedTimer relogio;
        relogio.start();
        Talentos::SetaTalentos();
        Talentos::MontaTalentos();
        const double ms = relogio.nsecsElapsed() / 1e6;
        if (r == 0)
            primeiro = ms;
        else
            tempos.append(ms);
    }
    if (!Uteis::ErrorBuffer().isEmpty()) {
        std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer()));
        return 1;
    }
    std::printf("feat table rows: %lld, feat ids: %lld\n", static_cast<long long>(t.size() - 1),
                static_cast<long long>(EstadoPersonagem().PerAllTal.count(QLatin1Char(',')) + 1));
    std::printf("SetaTalentos + MontaTalentos: first run %.2f ms, median of %d runs %.2f ms\n", primeiro, rodadas,
                mediana(tempos));
    delete FrmModulo;
    FrmModulo = nullptr;
    return 0;
}

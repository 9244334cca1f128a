// Times one build of a shape's stat block (Formas::MontaMON with the page's own rules
// database reads): a level-20 character as a Huge creature of the catalogue, with 15 kept
// bonuses stored for the shape's owner key, twenty ranked skills, ten feats with fixed
// benefits and two kept weapons, through every step and the page's own reads (the
// shapes page's sources). Measured on the data module's own connection
// to a copy of the rules database the build made; the first run fills the cached lookups.
//
//   tavro_bench_forma [runs]      (default 20; prints the first run and the median)

#include "PersonagemBench.h"

#include "Beneficios.h"
#include "ConsultaFormas.h"
#include "FontesForma.h"
#include "MontaCriatura.h"
#include "MontaForma.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <ctime>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir pasta;
    if (!Bench::copiaBanco(pasta))
        return 1;
    Bench::abreFicha(pasta);

    const QVector<QStringList> enorme = Bench::linhas("SELECT MONSTRO FROM monstro WHERE TAMANHO = 'Enorme' ORDER BY ID LIMIT 1");
    if (enorme.isEmpty())
        return 1;
    // Fifteen kept bonuses of the shape's owner, of as many kinds as the sums read.
    const char *const tipos[] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>", "<FORT>", "<REF>",
                                 "<VON>", "<INI>", "<FOR>", "<DES>", "<CON>", "<FORT>", "<INI>"};
    int n = 0;
    for (const char *t : tipos) {
        ++n;
        Uteis::SetBEN(QLatin1String(t), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("MOR"),
                      QString::number(1 + n % 3), QStringLiteral("F"), QStringLiteral("ITM_%1").arg(n),
                      QStringLiteral("PDJ_20"), 0);
    }

    Formas::TPedidoMON p;
    p.registroMonstro = Formas::RegistroMonstro(enorme[0].value(0));
    p.registroTipo = Formas::RegistroTipo(Uteis::GetTag(p.registroMonstro, QStringLiteral("TIPO")));
    p.metodo = QStringLiteral("Alterar Forma");
    p.habilidade = QStringLiteral("Metamorfose");
    p.dadosVida = 20;
    p.propostos = {26, 12, 20, 10, 10, 10};
    Formas::TPersonagemMON c;
    c.id = QStringLiteral("20");
    c.nome = QStringLiteral("Bench");
    c.atributos = {14, 14, 14, 18, 14, 12};
    c.modificadores = {2, 2, 2, 4, 2, 1};
    c.nivel = 20;
    c.bba = 10;
    c.fort = c.ref = c.von = 6;
    c.pvMax = c.pvAtu = 120;
    c.classes = {{20, QStringLiteral("d4")}};
    // Twenty ranked skills and ten feats of the catalogue, two kept weapons of the items page.
    QList<Formas::TPericiaPersonagem> pericias;
    for (const QStringList &l : Bench::linhas("SELECT ID, PERICIA FROM pericias ORDER BY ID LIMIT 20"))
        pericias << Formas::TPericiaPersonagem{l.value(0), l.value(1), QStringLiteral("23"), QStringLiteral("23"), 2};
    p.pericias = Formas::SlotsPericias(Formas::PericiasRegras(),
                                       Formas::PericiasCriatura(Uteis::GetTag(p.registroMonstro, QStringLiteral("ID")).toLongLong()),
                                       pericias);
    QList<Formas::TSlotTalento> talentos;
    for (const QStringList &l : Bench::linhas("SELECT ID, TALENTO FROM talento WHERE BENEFICIOS LIKE '%BF%' ORDER BY ID LIMIT 10"))
        talentos << Formas::TSlotTalento{l.value(0), l.value(1), QString()};
    p.talentos = Formas::SlotsTalentos(talentos);
    c.armasMantidas = true;
    for (const QStringList &l : Bench::linhas("SELECT ID, ITEM FROM item WHERE BASE = 'CC' AND TAMANHO = 'Médio' ORDER BY ID LIMIT 2"))
        c.armas << Formas::TArmaPersonagem{l.value(0), l.value(1), QStringLiteral("Duas"), 14, QStringLiteral("1"), QStringLiteral("d8"),
                                           4, QStringLiteral("19"), QStringLiteral("2")};
    // Every step with the page's own reads (only the picture is left out: the page fetches it).
    const Formas::TFontesMON f = Formas::FontesRegras(QStringLiteral("FRM_20"), 0, 0);

    // Wall time, and the thread's own CPU time: on a shared machine the second is the steadier.
    QVector<double> tempos, cpu;
    const auto cpuAgora = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    int ca = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuAgora();
        ca = Formas::MontaMON(p, c, f).ca.ca;
        cpu << cpuAgora() - c0;
        tempos << t.nsecsElapsed() / 1e6;
    }
    std::printf("%s at 20 hit dice (AC %d): first %.2f ms, median %.2f ms, median CPU %.2f ms (goal 50 ms)\n",
                qPrintable(enorme[0].value(0)), ca, tempos.first(), Bench::mediana(tempos), Bench::mediana(cpu));
    return 0;
}

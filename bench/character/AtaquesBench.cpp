// Times the attack rows of one recalculation pass (the ranged touch, then every row
// selected and computed) of a level-20 fighter with ten attack rows (the unarmed attack
// and nine held weapons, each with its ledger row and breakage record) and twenty active
// effects that target attacks, on the data module's own connection to a copy of the
// rules database the build made. The campaign rows are answered in memory, so the figure
// is the computation's own; the first run fills the cached lookups.
//
//   tavro_bench_ataques [runs]      (default 20; prints the first run and the median)

#include "PersonagemBench.h"

#include "Beneficios.h"
#include "CalculaAtaque.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "GradeAtaques.h"
#include "Personagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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

    TEstadoPersonagem &e = EstadoPersonagem();
    PersonagemRegras().niveisClasse = {QStringList{"ID", "NV"}, QStringList{"6", "20"}};
    PersonagemRegras().bba = 20;
    e.proficienciaArmas = QStringLiteral("SIM,COM");
    e.registroTamanho = QStringLiteral("<AC_CA>0</AC_CA>");
    e.valorPoder = 3;
    for (int a = 0; a < 6; ++a) {
        e.atributosImpressos[a] = a == 0 ? 20 : 14;
        e.modificadoresImpressos[a] = a == 0 ? 5 : 2;
    }
    e.talentos = {QStringList(ColTalento::Colunas)};
    QStringList registros = {QStringLiteral("727|Ataque Desarmado|Hábil|BA||||")};
    e.itens.clear();
    int n = 0;
    for (const QStringList &i : Bench::linhas("SELECT ID, ITEM, SIMILAR FROM item WHERE BASE IN ('CC', 'AD', 'AA') "
                                              "AND ifnull(TAMANHO, '') <> 'Natural' ORDER BY ID LIMIT 9")) {
        QStringList l(16);
        l[0] = QString::number(1000 + ++n);
        l[1] = i[0];
        l[2] = i[1];
        l[4] = QStringLiteral("1");
        e.itens.append(l);
        e.PerAllItm += i[0] + QLatin1Char(',');
        registros << i[0] + QLatin1Char('|') + i[1] + QStringLiteral("|Hábil|BA|1|1||");
        // A feat of the weapon's kind for every row.
        QStringList t(ColTalento::Colunas);
        t[ColTalento::Id] = QStringLiteral("74");
        t[ColTalento::Texto] = QStringLiteral("Foco em Arma Épico");
        t[ColTalento::Tipo] = i[2];
        e.talentos.append(t);
    }
    e.PerAllTal = QStringLiteral("74,115");
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"), QStringLiteral("QTD"),
                    QString::number(registros.size()));
    for (int r = 0; r < registros.size(); ++r)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"),
                        QStringLiteral("ATQ_%1").arg(r + 1, 2, 10, QLatin1Char('0')), registros[r]);

    // Twenty effects on attacks, their conditional rows stored as the recalculation does.
    static const char *const seletores[] = {"ALL", "ACC", "AAD", "ARL", "AUM", "ACM", "PER", "COR", "CCU", "ASP"};
    QString ativos;
    for (int k = 1; k <= 20; ++k) {
        const QString org = QStringLiteral("MAG_%1").arg(k);
        ativos += QStringLiteral("<Reg_%1><ACAO>Efeito %2</ACAO><ORG>%3</ORG><BENEFICIOS><BC>|<TPA>%4|<BTP>9|<AC>1|"
                                 "<DN>1|</BENEFICIOS></Reg_%1>")
                      .arg(k, 4, 10, QLatin1Char('0'))
                      .arg(k)
                      .arg(org, QLatin1String(seletores[k % 10]));
        EstadoBeneficios().origensAtivas += org + QLatin1Char(',');
        Uteis::SetBEN(QStringLiteral("<AC>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                      QStringLiteral("1"), QStringLiteral("P"), org, QStringLiteral("PDJ_20"), 0);
        Uteis::SetBEN(QStringLiteral("<DN>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                      QStringLiteral("1"), QStringLiteral("P"), org, QStringLiteral("PDJ_20"), 0);
    }
    TFonteAtaque fonte([&](const QString &, const QString &tabela, const QString &, const QString &condicao,
                           const QString &) {
        if (tabela == QLatin1String("Ativos"))
            return ativos;
        if (tabela == QLatin1String("itens") && condicao.startsWith(QLatin1String("ID = ")))
            return QStringLiteral("<Reg_0001><QUEBRAR>S|10|30|C</QUEBRAR><PV>13</PV></Reg_0001>");
        return QString();
    });
    TGradeAtaques grade(&fonte);

    QVector<double> tempos;
    double primeiro = 0;
    QString amostra;
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        QElapsedTimer relogio;
        relogio.start();
        grade.CalculaATQ(QStringLiteral("Toque à Distância"));
        for (int l = 1; l < grade.LinhasATQ(); ++l) {
            grade.SelecionaATQ(l);
            grade.CalculaATQ(grade.CelulaATQ(ColAtq::Arma, l));
        }
        const double ms = relogio.nsecsElapsed() / 1e6;
        if (r == 0)
            primeiro = ms;
        else
            tempos.append(ms);
        amostra = grade.CelulaATQ(ColAtq::Arma, 2) + QLatin1Char(' ') + grade.CelulaATQ(ColAtq::AcertoTotal, 2);
    }
    if (!Uteis::ErrorBuffer().isEmpty())
        std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer().left(2000)));
    std::printf("attack rows: %lld, effects: 20, row 2: %s\n", static_cast<long long>(grade.LinhasATQ() - 1),
                qPrintable(amostra));
    std::printf("attack rows of one pass: first run %.2f ms, median of %d runs %.2f ms\n", primeiro, rodadas,
                Bench::mediana(tempos));
    delete FrmModulo;
    FrmModulo = nullptr;
    return 0;
}

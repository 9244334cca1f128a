/*
 * Gives each test a roster builder wired to a known rule set, with all that lies outside it
 * replaced by fakes that record their calls. SetUp fills the database, resets the global state and
 * the dice, and then swaps in the fake services and sources; TearDown puts the saved ones back,
 * since the fakes point into the fixture. A test stores prepared creatures with criatura(),
 * describes its rows with roster() and runs elenco. It then checks the grid, the messages in
 * enviados, the token count and the requests kept by the calculator. Dado is separate: it replaces
 * random rolls with chosen ones.
 */
#pragma once
// A rules database in memory with a goblin tribe, worgs and wolves, the combat document
// in the program's store, faked services and a board that counts tokens: what the
// organisation, non-player character and troop builders read and write.
#include "Elenco.h"

#include "BancoMemoria.h"
#include "Campanha.h"
#include "Combate.h"
#include "Dice.h"
#include "LeituraRegras.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFile>
#include <QQueue>
#include <gtest/gtest.h>

namespace elenco_base {

namespace C = ColunaGrade;

class QuadroContado : public IQuadroVTT {
public:
    // A token without a positive id gets the next number, and one that has an id keeps it. Saving
    // a new token gives 1; saving token 1 again returns 1 and leaves gravados at 1, so the count
    // covers new tokens only.
    TTokensVTT tokens{[this](qint64 id, const QString &, const QStringList &) -> qint64 { return id > 0 ? id : ++gravados; }};
    int gravados = 0;
    bool Carregado() const override { return true; }
    TTokensVTT &Tokens() override { return tokens; }
    void EnviaCallBack(const QString &, const QString &) override {}
};

// Counts how many were made and how many are alive, and what they were asked.
class CalculadoraFalsa : public ICalculadoraCriatura {
public:
    // Static because the calculators are created through a factory and destroyed out of the test's
    // reach. The values carry over between tests, so SetUp has to reset them.
    static inline int feitas = 0, vivas = 0;
    static inline QList<TPedidoCriatura> pedidos;
    static inline bool falha = false;
    CalculadoraFalsa()
    {
        ++feitas;
        ++vivas;
    }
    ~CalculadoraFalsa() override { --vivas; }
    TCriaturaCalculada Calcula(const TPedidoCriatura &p) override
    {
        // Recorded before the failure check, so a request that throws is still listed.
        pedidos << p;
        if (falha)
            throw std::runtime_error("criatura sem dados");
        const QString id = QString::number(p.criatura);
        // The answer echoes the request so that a test can trace it: creature 20 with template 2
        // at level 3 gives ID 20, MOD 2, NV 3 and an attack of "Mordida +3". Each arg call fills
        // all places of the lowest marker left, so %1 needs only one.
        return {QStringLiteral("<ID>%1</ID><MOD>%2</MOD><CRIA>Calc %1</CRIA><TIT>Calc%1</TIT><ND>9</ND><FOR>14</FOR>"
                               "<DES>12</DES><CON>12</CON><INT>2</INT><SAB>12</SAB><CAR>6</CAR><CLA></CLA><NV>%3</NV>")
                    .arg(id)
                    .arg(p.modelo)
                    .arg(p.nivel),
                QStringLiteral("<INI>2</INI><CA>14 T:12 S:12</CA><ATQ>Mordida +%1</ATQ><BBA>+%1</BBA>").arg(p.nivel),
                QStringLiteral("2")};
    }
};

class ElencoBase : public ::testing::Test {
protected:
    BancoMemoria banco;
    TGradeIniciativa grade;
    QuadroContado quadro;
    bool emCurso = false;
    // Built from grade and quadro, so it must be declared after them. The function reads emCurso
    // when called, so a test can change the flag after construction.
    TElenco elenco{grade, &quadro, [this] { return emCurso; }};
    QStringList enviados;
    int listas = 0;
    QHash<QString, QString> pdm;  // "cmp:id" -> record text
    TServicosCombate antes;
    TFontesElenco fontesAntes;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // The rows refer to each other: <55> and <56> in the goblin tribe's ORG are the ids of
        // Worg and Lobo Atroz, so changing an id means changing that text too.
        banco.ExecDD(QString::fromUtf8(R"(
insert into classe (ID, CLASSE, DV) values (3, 'Mago', 'd4'), (9, 'Guerreiro', 'd10'), (16, 'Combatente', 'd8');
insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, ID_TB) values (9, 1, 30, ''), (9, 3, 40, '41'), (16, 1, 50, '');
insert into monstro (ID, MONSTRO, DV, PROG_CLAS, CLA, ORG) values
  (7, 'Orc', 'd8', '', '', 'Bando (3-5); Gangue (2-4), (1)[3]Chefe'),
  (20, 'Goblin', 'd8', '1', '',
   'Gangue (4-9); Tribo (40-400), (/20)[3]Sargento, (1-2)[4-5]Tenente, (1)[6-8]Líder, (10-24)<55>, (2-4)<56>'),
  (55, 'Worg', 'd10', '', '', ''),
  (56, 'Lobo Atroz', 'd8', '', '', '');
insert into monstro_tal (ID_MON, ID_MOD, ID_TAL) values (55, 0, 70), (20, 0, 71), (0, 2, 72);
insert into modelo (ID, MODELO) values (2, 'Celestial');
insert into especiais (ID_MON, ID_MOD, NOME, COMPLEMENTO) values (55, 0, 'Cura Acelerada', '2');
)"));
        Regras::LimpaNomes();
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::Store(Uteis::Doc::Vtt).limpa();
        EstadoCombate() = TEstadoCombate{};
        Uteis::SetDicePause([](int) {});
        // A false clock that moves 137 per reading and wraps at 1000: 137, 274, and so on to 959,
        // then 96. The count starts again for each test, so its readings don't depend on real time
        // or on test order.
        Uteis::SetDiceClock([n = 0]() mutable { return (n += 137) % 1000; });
        Uteis::ResetDiceSequence();
        antes = ServicosCombate();
        ServicosCombate() = TServicosCombate{
            [] { return true; },
            [] { return true; },
            [this](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
                enviados << QStringList{tp, dest, grp, id, c}.join(QLatin1Char(' '));
            },
            [](const QString &, const QString &) {},
            [this](bool) { ++listas; },
            [] { return true; },
        };
        fontesAntes = FontesElenco();
        FontesElenco() = TFontesElenco{};
        FontesElenco().GravaVTT = [] { return true; };
        FontesElenco().PersonagemPDM = [this](qint64 cmp, qint64 id) {
            return pdm.value(QStringLiteral("%1:%2").arg(cmp).arg(id));
        };
        // Each call makes a new calculator, which is what feitas counts; vivas returns to 0 once
        // they have all been released.
        FontesElenco().Calculadora = [] { return std::make_unique<CalculadoraFalsa>(); };
        CalculadoraFalsa::feitas = CalculadoraFalsa::vivas = 0;
        CalculadoraFalsa::pedidos.clear();
        CalculadoraFalsa::falha = false;
    }
    void TearDown() override
    {
        ServicosCombate() = antes;
        FontesElenco() = fontesAntes;
        Uteis::SetDicePause({});
        Uteis::SetDiceClock({});
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::Store(Uteis::Doc::Vtt).limpa();
    }

    static void ini(const QString &secao, const QString &chave, const QString &valor)
    {
        Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), secao, chave, valor);
    }
    static void criatura(int n, const QString &mon, const QString &rsm = QString())
    {
        ini(QStringLiteral("Criaturas"), QStringLiteral("MON_%1").arg(n), mon);
        ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_%1").arg(n), rsm);
    }
    // Places the arguments at positions 0, 2 and 4 of a roster row and leaves 1 and 3 empty.
    static QStringList roster(const QString &id, const QString &tipo, const QString &tp)
    {
        return {id, QString(), tipo, QString(), tp};
    }
    QString cel(int coluna, int linha) const { return grade.Cell(coluna, linha); }
    // Rows whose name (column 1) starts with prefixo.
    QList<int> linhas(const QString &prefixo) const
    {
        QList<int> r;
        for (int i = 1; i <= grade.Combatentes(); ++i)
            if (cel(C::Nome, i).startsWith(prefixo))
                r << i;
        return r;
    }
    static bool rolada(const QString &ini, int mod)
    {
        bool ok = false;
        const int v = ini.toInt(&ok);
        // An unrolled initiative is stored as a signed modifier such as "+2", which toInt would
        // accept as 2, so the sign is ruled out first. The rest is the range of a d20 plus mod:
        // with 2, from 3 to 22.
        return ok && !ini.startsWith(QLatin1Char('+')) && v >= mod + 1 && v <= mod + 20;
    }
};

// A die that answers `valor` to every roll but those of five faces (the ability
// variation), which take the queue in order and then 2, the score unchanged.
inline std::function<int(int)> Dado(int valor, QList<int> variacoes = {})
{
    // Held by a shared pointer so that copies of the returned function draw from one queue;
    // otherwise each copy would replay the variations from the start.
    auto fila = std::make_shared<QQueue<int>>();
    for (int v : variacoes)
        fila->enqueue(v);
    return [valor, fila](int faces) {
        if (faces == 5)
            return fila->isEmpty() ? 2 : fila->dequeue();
        // A negative valor means the highest face. Otherwise the answer is capped by the die: with
        // valor 15, a d20 gives 15 and a d8 gives 8.
        return valor < 0 ? faces : std::min(valor, faces);
    };
}

}

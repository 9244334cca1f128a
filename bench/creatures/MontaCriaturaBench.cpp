// One rebuild of a creature as the bestiary pane runs it at every change: the stat block,
// its page and its summary, for an ogre of 20 hit dice with two templates, 20 barbarian
// levels, six attack rows and both weapon slots in use (one replacing a row's weapon, one
// outside the rows). Measured on the data module's own connection to a copy of the rules
// database the build made; the first run fills the cached lookups.
//
//   tavro_bench_criatura [runs]      (default 20; prints the first run and the median)

#include "EstadoCriatura.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "MontaCriatura.h"
#include "PainelBestiario.h"
#include "PassosCriatura.h"
#include "RegrasCriatura.h"
#include "Sessao.h"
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

// Stands in for the bestiary pane: the fixed choices come back as constants, while the level, the
// size and the skill table are kept in fields. One instance serves the whole program, so whatever
// a rebuild stores here is what the next one reads.
class PainelBench : public IPainelCriatura {
public:
    QVector<QStringList> pericias = QVector<QStringList>(60, QStringList(10));
    QString nivel = QStringLiteral("20");
    TSlotArma armas[2];
    QString tamanho;

    QString Modelo2() override { return QStringLiteral("Celestial"); }
    int Modelo2Indice() override { return 1; }
    bool Regra() override { return true; }
    QString Nivel() override { return nivel; }
    // The index is the level less one, so level "20" gives 19, and a level set through
    // SelecionaNivel moves both answers together.
    int NivelIndice() override { return nivel.toInt() - 1; }
    void SelecionaNivel(const QString &n) override { nivel = n; }
    int TamanhoTag() override { return 0; }
    void DefineTamanhoTag(int) override {}
    void DefineTamanhoCalculado(const QString &) override {}
    QString Tamanho() override { return tamanho; }
    void MostraTamanho(const QString &t) override { tamanho = t; }
    QString Tendencia1() override { return QString::fromUtf8("Caótico"); }
    QString Tendencia2() override { return QStringLiteral("Mau"); }
    void AcrescentaClasse(const QString &) override {}
    void RetiraClasse(const QString &) override {}
    void ZeraDadosVida() override {}
    QString NomeDado() override { return QStringLiteral("Grum"); }
    bool Feminino() override { return false; }
    bool PvMaximo() override { return false; }
    int EscudoIndice() override { return 0; }
    QString Escudo() override { return {}; }
    int EscudoBonusIndice() override { return -1; }
    QString EscudoBonus() override { return {}; }
    void HabilitaTendencias(bool) override {}
    void PreencheVagasTalento(int) override {}
    // Alerts go to stderr, which keeps them out of the figures printed on stdout.
    void Alerta(const QString &t) override { std::fprintf(stderr, "alert: %s\n", qPrintable(t)); }
    QVector<QStringList> *Pericias() override { return &pericias; }
    // Slots are numbered from 1: Arma(1) reads armas[0] and Arma(2) reads armas[1]. There is no
    // range check, so n must be 1 or 2.
    TSlotArma Arma(int n) override { return armas[n - 1]; }
};

// Takes the finished page and keeps only its length, so no rendering enters the measured time.
class PaginaBench : public IPaginaCriatura {
public:
    qsizetype tamanho = 0;
    void Carrega(const QString &html) override { tamanho = html.size(); }
};

// Binds one value and returns the first row as column name to text; further rows are ignored. With
// no match the map is empty, so a later value("ID") gives an empty string, which toLongLong turns
// into 0.
TRegistroCriatura registro(const QString &sql, const QString &valor)
{
    Sql::Comando q = Regras::Banco().Prepara(sql);
    q.bind(1, valor);
    TRegistroCriatura r;
    if (q.step())
        for (int c = 0; c < q.colunas(); ++c)
            r.insert(q.nome(c), q.texto(c));
    return r;
}

// Sorts its own copy, so the caller's order stays as it was. For an even count it takes the upper
// of the two middle values: with 20 times, index 10, the eleventh smallest.
double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so the median has at least one time
    // to work on.
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir pasta;
    const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!pasta.isValid() || !QFile::copy(origem, pasta.filePath(QStringLiteral("dd.dll")))) {
        std::fprintf(stderr, "no scratch folder or no %s (build the rules_db target)\n", qPrintable(origem));
        return 1;
    }
    // QFile::copy carries the source's permissions over, and the inserts below need a copy that
    // can be written to.
    QFile::setPermissions(pasta.filePath(QStringLiteral("dd.dll")), QFile::ReadOwner | QFile::WriteOwner);
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Sessao().vID_CMP = QStringLiteral("0");

    // Four more attack rows for the ogre (it has a greatclub and a javelin): two claws, a
    // bite and a longsword, so that it has six.
    const TRegistroCriatura ogro = registro(QStringLiteral("SELECT * FROM monstro WHERE MONSTRO = ?"), QStringLiteral("Ogro"));
    const QString id = ogro.value(QStringLiteral("ID"));
    const QString garra = registro(QStringLiteral("SELECT ID FROM item WHERE ITEM = ?"), QStringLiteral("Garra")).value("ID");
    const QString mordida = registro(QStringLiteral("SELECT ID FROM item WHERE ITEM = ?"), QStringLiteral("Mordida")).value("ID");
    const QString espada =
        registro(QStringLiteral("SELECT ID FROM item WHERE ITEM = ?"), QStringLiteral("Espada Longa")).value("ID");
    // Twelve columns but ten placeholders, because BONUS and MAGICO are literal empty strings. The
    // bind numbers therefore skip them: 6 is BASE, and 10 is USA_BBA.
    Sql::Comando ins = Regras::Banco().Prepara(QStringLiteral(
        "insert into monstro_atq (ORD, ID_MON, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) "
        "values (?, ?, ?, ?, ?, '', ?, ?, ?, ?, '', ?)"));
    const struct {
        int ord;
        const char *tipo, *qtd;
        QString arma;
        const char *base, *qd, *dado, *xfor, *bba;
    } novas[] = {{2, "ou", "2", garra, "1", "1", "d6", "1.0", "0"},
                 {3, "e", "1", mordida, "2", "1", "d8", "0.5", "0"},
                 {4, "ou", "1", espada, "1", "1", "d8", "1.0", "1"},
                 {5, "e", "1", garra, "2", "1", "d4", "0.5", "0"}};
    for (const auto &n : novas) {
        // One prepared statement serves all four rows, so it is reset before the next values are
        // bound.
        ins.reset();
        ins.bind(1, n.ord).bind(2, id.toLongLong()).bind(3, n.tipo).bind(4, n.qtd).bind(5, n.arma.toLongLong());
        ins.bind(6, n.base).bind(7, n.qd).bind(8, n.dado).bind(9, n.xfor).bind(10, n.bba);
        ins.run();
    }

    PainelBench painel;
    // Fills the pane's skill table once, ahead of the loop, so its cost is in none of the times.
    Bestiario::TabelaPericias(painel.pericias, id.toLongLong(), true);
    // The two slots differ in their third field, 1 against -1, so that each rebuild passes through
    // both weapon cases.
    painel.armas[0] = {1, QStringLiteral("Clava Grande"), 1, QStringLiteral("+1")};
    painel.armas[1] = {1, QStringLiteral("Machado Grande"), -1, QStringLiteral("OP")};
    PaginaBench pagina;
    Criaturas::TPassosCriatura passos(painel);
    TMontaCriatura monta(painel, pagina, &passos);

    QVector<double> tempos;
    double primeiro = 0;
    QString resumo;
    // Runs one more time than asked: run 0 is reported apart and the rest feed the median, so 20
    // gives 21 rebuilds.
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        TEstadoCriatura &e = EstadoCriatura();
        // Both shared states are replaced by blank ones before the records are filled in, so no
        // rebuild starts from the results of the one before. The assignment is made in place,
        // which keeps the reference valid.
        e = TEstadoCriatura();
        CriaturaRegras() = TCriaturaRegras();
        e.registro = ogro;
        e.registroTipo = registro(QStringLiteral("SELECT * FROM tipo WHERE NOME = ?"), ogro.value(QStringLiteral("TIPO")));
        e.registroClasse = registro(QStringLiteral("SELECT * FROM classe WHERE CLASSE = ?"), QString::fromUtf8("Bárbaro"));
        e.talentosEscolhidos = QVector<QStringList>(70, QStringList(4));
        TArgumentosCriatura a;
        a.qtdDv = QStringLiteral("20");
        a.modelo = QStringLiteral("Meio-Celestial");
        const char *atributos[6] = {"26", "11", "18", "8", "10", "4"};
        for (int i = 0; i < 6; ++i)
            a.atributos[i] = QString::fromLatin1(atributos[i]);
        a.armadura = QString::fromUtf8("Gibão de Peles");
        // The clock starts only after the records are read and the arguments set, leaving MontaMON
        // alone in the measurement.
        QElapsedTimer t;
        t.start();
        monta.MontaMON(a);
        const double ms = t.nsecsElapsed() / 1e6;
        if (r == 0)
            primeiro = ms;
        else
            tempos << ms;
        // Copied after the time is taken; the last run's summary is the one counted below.
        resumo = e.resumo;
    }
    // Counts closing tags in the summary, one for each attack entry. The pattern has no final
    // bracket, so it matches every closing tag whose name begins with AR.
    const int entradas = int(resumo.count(QStringLiteral("</AR")));
    std::printf("stat block, page (%lld characters) and summary (%d attack entries): first run %.1f ms, median of %d %.2f ms\n",
                static_cast<long long>(pagina.tamanho), entradas, primeiro, rodadas, mediana(tempos));
    return 0;
}

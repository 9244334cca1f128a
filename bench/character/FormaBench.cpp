// Times one build of a shape's stat block (Formas::MontaMON with the page's own rules
// database reads): a level-20 character as a Huge creature of the catalogue, with 15 kept
// bonuses stored for the shape's owner key, its armour rows, manoeuvres, natural attacks
// and specials. Measured on the data module's own connection
// to a copy of the rules database the build made; the first run fills the cached lookups.
//
//   tavro_bench_forma [runs]      (default 20; prints the first run and the median)

#include "PersonagemBench.h"

#include "Beneficios.h"
#include "ConsultaFormas.h"
#include "MontaCriatura.h"
#include "MontaForma.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
    Formas::TFontesMON f;
    f.soma = [](const QString &tipo) { return Uteis::SumBenefits(tipo, QStringLiteral("1"), QStringLiteral("FRM_20"), QStringLiteral("P")); };
    f.crescimento = &Formas::LinhaCrescimento;
    f.acTamanho = [](const QString &t) { return Uteis::GetTag(Uteis::SizeRecord(t), QStringLiteral("AC_CA")).toInt(); };
    f.livro = [](const QString &id) { return Uteis::SourceBooks(id); };
    f.carga = &Formas::Carga;
    // The later steps with the same rules-database reads as the page: armour rows and parts,
    // manoeuvres, natural attacks with their items and sized dice, specials.
    const QString dono = QStringLiteral("FRM_20");
    f.armaduraForma = [dono](const QString &abrev, const QString &valor) {
        if (!valor.trimmed().isEmpty())
            Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), abrev, valor.trimmed(),
                          QStringLiteral("F"), QStringLiteral("Raça"), dono, 0);
    };
    f.somaDe = [](const QString &tipo, const QString &id, const QString &d, const QString &modo) {
        return Uteis::SumBenefits(tipo, id, d, modo);
    };
    f.manobrasTamanho = [](const QString &t) {
        const QString r = Uteis::SizeRecord(t);
        return std::pair(Uteis::GetTag(r, QStringLiteral("AGARRAR")).toInt(), Uteis::GetTag(r, QStringLiteral("ATROPELAR")).toInt());
    };
    const auto registro = [](const TRegistroCriatura &l) {
        QString r;
        for (auto it = l.cbegin(); it != l.cend(); ++it)
            r += QLatin1Char('<') + it.key() + QLatin1Char('>') + it.value() + QStringLiteral("</") + it.key() + QLatin1Char('>');
        return r;
    };
    f.ataquesNaturais = [registro](qint64 id) {
        QStringList r;
        for (const TRegistroCriatura &l :
             Criaturas::LinhasCriatura(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? ORDER BY ORD"), {qlonglong(id)}))
            r << registro(l);
        return r;
    };
    f.item = [registro](const QString &id) {
        const QVector<TRegistroCriatura> l = Criaturas::LinhasCriatura(
            QStringLiteral("SELECT ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, BENEFICIOS, CATEGORIA, TAMANHO FROM item WHERE ID = ?"),
            {qlonglong(id.toLongLong())});
        return l.isEmpty() ? QString() : registro(l.first());
    };
    f.especiais = [](qint64 id) {
        QVector<Formas::TEspecialForma> r;
        for (const TRegistroCriatura &l :
             Criaturas::LinhasCriatura(QStringLiteral("SELECT * FROM especiais WHERE ID_MON = ?"), {qlonglong(id)}))
            r << Formas::TEspecialForma{l.value(QStringLiteral("ID")), l.value(QStringLiteral("AQ")), l.value(QStringLiteral("NOME")),
                                        l.value(QStringLiteral("COMPLEMENTO"))};
        return r;
    };

    QVector<double> tempos;
    int ca = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        ca = Formas::MontaMON(p, c, f).ca.ca;
        tempos << t.nsecsElapsed() / 1e6;
    }
    std::printf("%s at 20 hit dice (AC %d): first %.2f ms, median %.2f ms (goal 50 ms)\n",
                qPrintable(enorme[0].value(0)), ca, tempos.first(), Bench::mediana(tempos));
    return 0;
}

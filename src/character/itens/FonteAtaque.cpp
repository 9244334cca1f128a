// The attack computation's reads and writes through the rules database, the facade and
// the rules engine. Every value from outside is bound; the one column name built into a
// statement is a bonus-type column the benefit tables really have.
#include "CalculaAtaque.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "Consulta.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "RecordText.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <functional>

namespace {

// Runs one prepared query and returns its first row as a map from column name to text. The names
// are upper-cased, so callers must look them up in capitals whatever case the statement used. A
// NULL gives a null string. No matching row and a failed query both end in a map without the
// expected values, so callers cannot tell the two apart.
IFonteAtaque::Registro linha(const QString &sql, const std::function<void(Sql::Comando &)> &liga)
{
    IFonteAtaque::Registro r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        if (q.step())
            for (int i = 0; i < q.colunas(); ++i)
                r.insert(q.nome(i).toUpper(), q.nulo(i) ? QString() : RecordText::SqliteValue(q.handle(), i));
    } catch (const Sql::Erro &e) {
        // The error stops here: it is recorded and the caller gets whatever was read so far, so a
        // failing rules query does not interrupt the attack computation.
        Regras::RegistraFalha(QStringLiteral("CalculaATQ: "), e);
    }
    return r;
}

// The first row of a server answer, by column.
IFonteAtaque::Registro primeira(const QString &registros, const QStringList &campos)
{
    IFonteAtaque::Registro r;
    // Each requested column is read by its exact name from the first record. When the answer holds
    // no record the map stays empty, and a later value() on it yields an empty string.
    Uteis::RecordReader l(registros);
    if (l.next())
        for (const QString &c : campos)
            r.insert(c, l.value(c));
    return r;
}

}

TFonteAtaque::TFonteAtaque(FuncaoSelect select) : m_select(std::move(select)) {}

// Campaign reads pass through here. A function given to the constructor replaces the facade call,
// which lets a caller supply its own rows; without one, Uteis::SelectRows is used.
QString TFonteAtaque::select(const QString &tabela, const QString &campos, const QString &condicao,
                             const QString &limite) const
{
    const QString banco = QStringLiteral("campanha");
    return m_select ? m_select(banco, tabela, campos, condicao, limite)
                    : Uteis::SelectRows(banco, tabela, campos, condicao, limite);
}

IFonteAtaque::Registro TFonteAtaque::Item(const QString &id)
{
    return linha(QStringLiteral("SELECT TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, DISTANCIA, MARGEM, TIPO, CLASSE, "
                                "ITEM, BASE, HABILIDADES, BENEFICIOS, CLASSIFICACAO, SIMILAR, MAGICO "
                                "FROM item WHERE ID = ?"),
                 [&](Sql::Comando &q) { q.bindId(1, id); });
}

IFonteAtaque::Registro TFonteAtaque::Habilidade(int id)
{
    return linha(QStringLiteral("SELECT HABILIDADE, DESCRICAO, BENEFICIOS FROM habilidades WHERE ID = ?"),
                 [&](Sql::Comando &q) { q.bind(1, id); });
}

IFonteAtaque::Registro TFonteAtaque::AtaqueCriatura(const QString &idMonstro, const QString &idArma)
{
    return linha(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM monstro_atq WHERE ID_MON = ? AND ID_ARM = ?"),
                 [&](Sql::Comando &q) {
                     // The monster id may carry other characters around its number, so it is cut
                     // down to its digits before binding; the weapon id is bound as it came.
                     q.bindId(1, Uteis::DigitsOnly(idMonstro));
                     q.bindId(2, idArma);
                 });
}

QString TFonteAtaque::BeneficiosTalento(const QString &id)
{
    const QString b = Uteis::FeatLookup(id, QStringLiteral("BENEFICIOS"), QString());
    // A lone "#" in the column stands for no benefits and is turned into an empty string, so
    // callers have one empty case to test.
    return b == QLatin1String("#") ? QString() : b;
}

QString TFonteAtaque::AbreviaturaBonus(const QString &id)
{
    // By id, type 0 (untyped) included.
    return linha(QStringLiteral("SELECT ABREV FROM bonus WHERE ID = ?"),
                 [&](Sql::Comando &q) { q.bindId(1, Uteis::DigitsOnly(id)); })
        .value(QStringLiteral("ABREV"));
}

QString TFonteAtaque::DanoPorTamanho(const QString &qtd, const QString &dado, const QString &de, const QString &para)
{
    return Uteis::DamageBySize(qtd, dado, de, para);
}

QString TFonteAtaque::Ativos(const QString &dono)
{
    // The condition travels as text and has no parameters to bind, so the owner's name must go
    // through QuotedStr.
    return select(QStringLiteral("Ativos"),
                             QStringLiteral("ACAO,ORG,BENEFICIOS"), QStringLiteral("TIPO = ") + Uteis::QuotedStr(dono),
                             QString());
}

IFonteAtaque::Registro TFonteAtaque::QuebraLinha(const QString &idLinha)
{
    // The id is joined unquoted into the condition, so only its digits may pass. With none left
    // the condition would end at "ID = ", hence the early empty return.
    const QString id = Uteis::DigitsOnly(idLinha);
    if (id.isEmpty())
        return {};
    return primeira(select(QStringLiteral("itens"), QStringLiteral("QUEBRAR,PV"),
                                      QStringLiteral("ID = ") + id, QStringLiteral("1")),
                    {QStringLiteral("QUEBRAR"), QStringLiteral("PV")});
}

IFonteAtaque::Registro TFonteAtaque::ItemPersonagem(const QString &idPersonagem, const QString &nome)
{
    const QString id = Uteis::DigitsOnly(idPersonagem);
    if (id.isEmpty())
        return {};
    // Two ways of making a value fit a text condition: the number is reduced to digits, the name
    // is quoted. The limit of 1 matches primeira, which reads a single record.
    return primeira(select(QStringLiteral("itens"), QStringLiteral("ID_ITEM,CUSTOM"),
                                      QStringLiteral("ID_PER = ") + id + QStringLiteral(" and ITEM = ") +
                                          Uteis::QuotedStr(nome),
                                      QStringLiteral("1")),
                    {QStringLiteral("ID_ITEM"), QStringLiteral("CUSTOM")});
}

void TFonteAtaque::LimpaBeneficiosAtaque()
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios WHERE TIPO = ?"));
        for (const char *tipo : {"<AAC>", "<ADN>"}) {
            // One prepared statement serves both types, so it has to be reset before each new
            // binding and run.
            q.reset();
            q.bind(1, tipo);
            q.run();
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("CalculaATQ: "), e);
    }
}

void TFonteAtaque::Armazena(const QString &beneficio, int idClasse, const QString &origem)
{
    Uteis::Beneficio_(beneficio, QStringLiteral("A"), QStringLiteral("BC"), origem, idClasse);
}

int TFonteAtaque::Soma(const QString &tag, const QString &dono, QString &origens)
{
    const int v = Uteis::SumBenefits(tag, QStringLiteral("1"), dono, QStringLiteral("P"));
    // The names of the sources are not part of the sum's return value; they are picked up from the
    // shared benefits state, right after the call that worked them out.
    origens = EstadoBeneficios().nomesOrigens;
    return v;
}

int TFonteAtaque::ValorCondicional(const QString &coluna, const QString &tipo, const QString &dono)
{
    // A column name cannot be bound as a parameter, so BonusColumn has to resolve it first. An
    // empty result means there is no such column, and the answer is 0 without a query.
    const QString c = Uteis::BonusColumn(coluna);
    if (c.isEmpty())
        return 0;
    const IFonteAtaque::Registro r =
        linha(QStringLiteral("SELECT \"") + c +
                  QStringLiteral("\" AS V FROM beneficios WHERE BFC = 'BC' AND TIPO = ? AND ID_TP = 1 AND ID_PM = ?"),
              [&](Sql::Comando &q) {
                  q.bind(1, tipo);
                  q.bind(2, dono);
              });
    // The alias V gives the value a fixed key whatever column was chosen. A missing row, a NULL or
    // text that is not a whole number counts as 0.
    return r.value(QStringLiteral("V")).toInt();
}

namespace Ataque {

IFonteAtaque &FontePadrao()
{
    // Built on the first call and shared by later callers, who receive a reference and must not
    // delete it.
    static TFonteAtaque f;
    return f;
}

}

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

namespace Ataque {

namespace {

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
        Regras::RegistraFalha(QStringLiteral("CalculaATQ: "), e);
    }
    return r;
}

// The first row of a server answer, by column.
IFonteAtaque::Registro primeira(const QString &registros, const QStringList &campos)
{
    IFonteAtaque::Registro r;
    Uteis::RecordReader l(registros);
    if (l.next())
        for (const QString &c : campos)
            r.insert(c, l.value(c));
    return r;
}

class FontePadraoAtaque : public IFonteAtaque {
public:
    Registro Item(const QString &id) override
    {
        return linha(QStringLiteral("SELECT TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, DISTANCIA, MARGEM, TIPO, CLASSE, "
                                    "ITEM, BASE, HABILIDADES, BENEFICIOS, CLASSIFICACAO, SIMILAR, MAGICO "
                                    "FROM item WHERE ID = ?"),
                     [&](Sql::Comando &q) { q.bindId(1, id); });
    }
    Registro Habilidade(int id) override
    {
        return linha(QStringLiteral("SELECT HABILIDADE, DESCRICAO, BENEFICIOS FROM habilidades WHERE ID = ?"),
                     [&](Sql::Comando &q) { q.bind(1, id); });
    }
    Registro AtaqueCriatura(const QString &idMonstro, const QString &idArma) override
    {
        return linha(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM monstro_atq WHERE ID_MON = ? AND ID_ARM = ?"),
                     [&](Sql::Comando &q) {
                         q.bindId(1, Uteis::DigitsOnly(idMonstro));
                         q.bindId(2, idArma);
                     });
    }
    QString BeneficiosTalento(const QString &id) override
    {
        const QString b = Uteis::FeatLookup(id, QStringLiteral("BENEFICIOS"), QString());
        return b == QLatin1String("#") ? QString() : b;
    }
    QString AbreviaturaBonus(const QString &id) override
    {
        return Uteis::BonusTypeField(Uteis::DigitsOnly(id), QString(), QStringLiteral("AB"));
    }
    QString DanoPorTamanho(const QString &qtd, const QString &dado, const QString &de, const QString &para) override
    {
        return Uteis::DamageBySize(qtd, dado, de, para);
    }

    QString Ativos(const QString &dono) override
    {
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"),
                                 QStringLiteral("ACAO,ORG,BENEFICIOS"), QStringLiteral("TIPO = ") + Uteis::QuotedStr(dono),
                                 QString());
    }
    Registro QuebraLinha(const QString &idLinha) override
    {
        const QString id = Uteis::DigitsOnly(idLinha);
        if (id.isEmpty())
            return {};
        return primeira(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("QUEBRAR,PV"),
                                          QStringLiteral("ID = ") + id, QStringLiteral("1")),
                        {QStringLiteral("QUEBRAR"), QStringLiteral("PV")});
    }
    Registro ItemPersonagem(const QString &idPersonagem, const QString &nome) override
    {
        const QString id = Uteis::DigitsOnly(idPersonagem);
        if (id.isEmpty())
            return {};
        return primeira(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID_ITEM,CUSTOM"),
                                          QStringLiteral("ID_PER = ") + id + QStringLiteral(" and ITEM = ") +
                                              Uteis::QuotedStr(nome),
                                          QStringLiteral("1")),
                        {QStringLiteral("ID_ITEM"), QStringLiteral("CUSTOM")});
    }

    void LimpaBeneficiosAtaque() override
    {
        try {
            Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios WHERE TIPO = ?"));
            for (const char *tipo : {"<AAC>", "<ADN>"}) {
                q.reset();
                q.bind(1, tipo);
                q.run();
            }
        } catch (const Sql::Erro &e) {
            Regras::RegistraFalha(QStringLiteral("CalculaATQ: "), e);
        }
    }
    void Armazena(const QString &beneficio, int idClasse) override
    {
        Uteis::Beneficio_(beneficio, QStringLiteral("A"), QStringLiteral("BC"), QStringLiteral("ATQ_1"), idClasse);
    }
    int Soma(const QString &tag, const QString &dono, QString &origens) override
    {
        const int v = Uteis::SumBenefits(tag, QStringLiteral("1"), dono, QStringLiteral("P"));
        origens = EstadoBeneficios().nomesOrigens;
        return v;
    }
    int ValorCondicional(const QString &coluna, const QString &tipo, const QString &dono) override
    {
        const QString c = Uteis::BonusColumn(coluna);
        if (c.isEmpty())
            return 0;
        const Registro r = linha(QStringLiteral("SELECT \"") + c +
                                     QStringLiteral("\" AS V FROM beneficios WHERE BFC = 'BC' AND TIPO = ? AND "
                                                    "ID_TP = 1 AND ID_PM = ?"),
                                 [&](Sql::Comando &q) {
                                     q.bind(1, tipo);
                                     q.bind(2, dono);
                                 });
        return r.value(QStringLiteral("V")).toInt();
    }
};

}

IFonteAtaque &FontePadrao()
{
    static FontePadraoAtaque f;
    return f;
}

}

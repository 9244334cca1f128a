#pragma once
// The page builder's data, in memory: record texts by table and id, picture addresses,
// book names; every query it is asked is kept.

#include "MontaLeitura.h"

#include <QMap>
#include <QStringList>

class FonteFalsa : public Descricoes::IFonteLeitura {
public:
    FonteFalsa() { Descricoes::DefinirFonte(this); }
    ~FonteFalsa() override { Descricoes::DefinirFonte(nullptr); }
    FonteFalsa(const FonteFalsa &) = delete;
    FonteFalsa &operator=(const FonteFalsa &) = delete;

    // "banco.tabela|condicao" -> record text.
    QMap<QString, QString> registros;
    // "banco.tabela.CAMPO|id" -> value.
    QMap<QString, QString> nomes;
    QMap<QString, QString> livros;
    // "banco.tabela.CAMPO|valor" -> id.
    QMap<QString, int> ids;
    // Account id -> the name the server answers for it.
    QMap<QString, QString> usuarios;
    QStringList consultas;

    // One row of record text from column/value pairs.
    static QString Linha(const QList<QPair<QString, QString>> &colunas, int numero = 1)
    {
        const QString reg = QStringLiteral("Reg_%1").arg(numero, 4, 10, QLatin1Char('0'));
        QString r = '<' + reg + '>';
        for (const auto &c : colunas)
            r += '<' + c.first + '>' + c.second + "</" + c.first + '>';
        return r + "</" + reg + '>';
    }

    QString SelectRows(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                       const QString &limite) override
    {
        consultas << banco + '.' + tabela + '|' + campos + '|' + condicao + '|' + limite;
        return registros.value(banco + '.' + tabela + '|' + condicao);
    }
    QString LookupName(const QString &banco, const QString &tabela, const QString &campo, const QString &id) override
    {
        consultas << banco + '.' + tabela + '.' + campo + '|' + id;
        return nomes.value(banco + '.' + tabela + '.' + campo + '|' + id);
    }
    int LookupID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor) override
    {
        consultas << banco + '.' + tabela + '.' + campo + "=" + valor;
        return ids.value(banco + '.' + tabela + '.' + campo + '|' + valor);
    }
    QString SourceBooks(const QString &id) override { return livros.value(id); }
    QString NomeUsuario(const QString &id) override
    {
        consultas << "LerNomeUsuario|" + id;
        return usuarios.value(id);
    }
    // Feats and items read like any other name: "dados.talento.TALENTO|id".
    QString FeatLookup(const QString &id, const QString &coluna) override
    {
        return LookupName(QStringLiteral("dados"), QStringLiteral("talento"), coluna, id);
    }
    QString ItemLookup(const QString &id, const QString &coluna) override
    {
        return LookupName(QStringLiteral("dados"), QStringLiteral("item"), coluna, id);
    }
};

/*
 * Finds the first address that a change brought into an INI document and that
 * SqlGate::PublicAddress refuses. For each section of the new document, secao picks an extractor
 * that knows which keys hold an address and how to cut it out of the value; sections without one
 * are skipped. EnderecoRecusado then compares each extracted address with the stored document's
 * and judges those that differ. A new kind of address is covered by giving its section an
 * extractor in secao.
 */
#include "EnderecosDocumentos.h"

#include "sqlgate/Policy.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>

namespace srv {

namespace {

QString restaura(QString t)
{
    // The ampersand must come last: replaced first, an escaped text that itself spells an entity
    // would be unescaped twice.
    return t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A link record's address: "<NM>" address "</NM><LK>" name "</LK>".
QString enderecoDoLink(const QString &registro)
{
    const qsizetype i = registro.indexOf(QStringLiteral("<NM>"));
    // A record without the tag yields an empty address, not "no address", so it is still compared
    // and judged.
    if (i < 0)
        return {};
    // With the opening tag at 0 and the closing one at 7, mid takes 3 characters from position 4;
    // with no closing tag, -1 takes the rest.
    const qsizetype j = registro.indexOf(QStringLiteral("</NM>"), i + 4);
    return restaura(registro.mid(i + 4, j < 0 ? -1 : j - i - 4));
}

// The address a key of a section holds, nothing when the key holds none.
using Extrai = std::function<std::optional<QString>(const QString &chave, const QString &valor)>;

// For sections where every key's value is itself an address.
std::optional<QString> inteiro(const QString &, const QString &v) { return v; }

Extrai chaves(std::initializer_list<const char *> nomes)
{
    QStringList l;
    for (const char *n : nomes)
        l << IniDocument::fold(QString::fromUtf8(n));
    // The folded names are captured by value, since the extractor outlives this call.
    return [l](const QString &k, const QString &v) -> std::optional<QString> {
        if (l.contains(IniDocument::fold(k)))
            return v;
        return std::nullopt;
    };
}

// The extractor of a section of a document, or none.
Extrai secao(const std::string &doc, const QString &nome)
{
    // The section name is folded before comparing, so the literals below must be in folded form;
    // doc is compared exactly.
    const QString s = IniDocument::fold(nome);
    if (doc == "FICHA" && s == QLatin1String("persona"))
        return chaves({"Link", "Token"});
    if (doc == "INICIATIVAS" && s == QLatin1String("token"))
        return inteiro;
    if (doc == "MESTRE" && s == QLatin1String("links"))
        return [](const QString &k, const QString &v) -> std::optional<QString> {
            if (IniDocument::fold(k) == QLatin1String("qtq") || k == QLatin1String("--"))
                return std::nullopt;
            return enderecoDoLink(v);
        };
    if (doc == "VTT") {
        // The anchors keep the two patterns apart, as one name ends with the other.
        static const QRegularExpression cena(QStringLiteral("^cena[123]$")), imagens(QStringLiteral("^imagenscena[123]$"));
        if (cena.match(s).hasMatch())
            return chaves({"link"});
        // A placed picture's row: its eighth field is the address.
        if (imagens.match(s).hasMatch())
            return [](const QString &, const QString &v) -> std::optional<QString> { return v.split(u'|').value(7); };
    }
    if (doc == "LOCAL") {
        if (s == QLatin1String("geral") || s == QLatin1String("infos"))
            return chaves({"Imagem"});
        if (s == QLatin1String("mundo"))
            return chaves({"ImagemLonge", "ImagemMedia", "ImagemPerto"});
    }
    // An empty function, which EnderecoRecusado tests for before calling.
    return {};
}

}

std::string EnderecoRecusado(const std::string &documento, const IniDocument &antes, const IniDocument &depois,
                             bool locais)
{
    for (const IniDocument::Section &s : depois.sections()) {
        const Extrai extrai = secao(documento, s.name);
        if (!extrai)
            continue;
        // Null when the change created the section; then each address in it counts as new.
        const IniDocument::Section *velha = antes.section(s.name);
        for (const IniDocument::Entry &e : s.entries) {
            const std::optional<QString> novo = extrai(e.key, e.value);
            if (!novo)
                continue;
            if (velha) {
                const qsizetype i = velha->find(e.key);
                // Compares the extracted addresses, not the whole values: a picture row whose
                // other fields changed passes while its eighth stays the same. A renamed key is
                // not found and is judged again.
                if (i >= 0 && extrai(e.key, velha->entries[i].value) == novo)
                    continue;
            }
            if (!SqlGate::PublicAddress(novo->toStdString(), locais))
                return (s.name + u' ' + e.key).toStdString();
        }
    }
    return {};
}

std::string MensagemEndereco(const std::string &onde)
{
    return "O endereço em " + onde + " deve ser http ou https de um servidor público.";
}

}

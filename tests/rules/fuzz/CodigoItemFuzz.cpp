// libFuzzer entry: random custom item codes through the code reader and through the
// restore of every pricing tab. They must never crash, hang or read outside the text.
// Rules rows come from a fake that answers every id below 1000, so the restore walks its
// spell, class and metamagic paths without a database.

#include "CodigoItem.h"
#include "RestauraCodigo.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// Lookups by name echo the asked text with a fixed id, while the id lookups of materials,
// abilities and item names give an empty name from 1000 on. One random code can so reach both the
// found and the not-found branch.
class DadosFuzz : public Preco::IDadosPreco {
public:
    Preco::TItemBase Item(int id) override { return {id, QStringLiteral("Item")}; }
    Preco::TItemBase ItemPorNome(const QString &nome) override { return {0, nome}; }
    Preco::TMaterial Material(const QString &nome) override { return {1, nome}; }
    Preco::TMaterial MaterialPorId(int id) override { return {id, id < 1000 ? QStringLiteral("Mat%1").arg(id) : QString()}; }
    QList<Preco::TMaterial> Materiais(const Preco::TFiltroCampanha &) override { return {}; }
    Preco::THabilidade Habilidade(const QString &tipo, const QString &nome) override { return {1, nome, tipo}; }
    Preco::THabilidade HabilidadePorId(int id) override
    {
        return {id, id < 1000 ? QStringLiteral("Hab%1").arg(id) : QString()};
    }
    QList<Preco::THabilidade> Habilidades(const Preco::TFiltroCampanha &) override { return {}; }
    QStringList Armadilhas(const Preco::TFiltroCampanha &) override { return {}; }
    QString NomeItem(int id) override { return id < 1000 ? QStringLiteral("Adl%1").arg(id) : QString(); }
    QList<Preco::TMagia> MagiasComecando(const QString &, const Preco::TFiltroCampanha &) override { return {}; }
    Preco::TMagia Magia(const QString &nome) override { return {1, nome}; }
    Preco::TMagia MagiaPorId(int id) override
    {
        // Zero and negative ids give an empty spell too, unlike the material and ability lookups,
        // which still name them.
        return id > 0 && id < 1000 ? Preco::TMagia{id, QStringLiteral("Mag%1").arg(id)} : Preco::TMagia{};
    }
    QList<Preco::TClasseMagia> ClassesDaMagia(int id) override
    {
        // The circles follow from the id, so spells differ from one another: 296 gives circle 6
        // for class 3 and circle 2 for class 5.
        return {{3, QStringLiteral("Clr"), id % 10}, {5, QStringLiteral("Fet"), id % 7}};
    }
    // The number after ENM runs from 0 to 4 with the length of the name: twelve characters give 2.
    Preco::TTalento Talento(const QString &nome) override { return {1, nome, QStringLiteral("<ENM>%1|").arg(nome.size() % 5)}; }
    Preco::TTalento TalentoPorId(int id) override { return {id, QStringLiteral("Tal%1").arg(id), QStringLiteral("<ENM>1|")}; }
    QList<Preco::TTalento> Metamagicos(const Preco::TFiltroCampanha &) override { return {}; }
    int ClassePorAbrev(const QString &abrev) override { return abrev.size(); }
    QString AbrevDaClasse(int id) override { return id == 3 ? QStringLiteral("Clr") : QString(); }
    int PrimeiroNivelComCirculo(int, int circulo) override { return circulo >= 0 && circulo <= 9 ? 2 * circulo : 0; }
    Preco::TPericia Pericia(const QString &nome) override { return {1, nome}; }
    int Bonus(const QString &) override { return 1; }
    QString HumanoideCriatura(int) override { return QStringLiteral("S"); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The size must be passed because the input has no terminating zero. Bytes that are not UTF-8
    // become replacement characters, and embedded zeros stay in the text.
    const QString codigo = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Preco::TCodigoLido c(codigo);
    for (const QString &tag : c.Tags()) {
        const QString v = c.Valor(tag);
        // A value ends before its bar, so a bar inside one means the reader ran past the item. The
        // abort is what libFuzzer reports as a crash.
        if (v.contains(u'|'))
            std::abort();
        // Fewer than k characters are fine where the item or the text ends sooner; k = 0 must give
        // an empty string.
        for (int k = 0; k <= 12; k += 3)
            if (c.Apos(tag, k).size() > k)
                std::abort();
        // The results are dropped: the parsers take the value of whatever tag came up and just
        // have to finish.
        Preco::EntradasMagia(v);
        Preco::GruposMeta(v);
        Preco::IdsLista(v);
    }
    DadosFuzz dados;
    // The same text goes to tabs it was not written for. The bound is a literal, so a tab numbered
    // above 12 is reached only once it is raised.
    for (int aba = 0; aba <= 12; ++aba)
        Preco::Restaura(codigo, static_cast<Preco::Aba>(aba), dados);
    return 0;
}

/*
 * Writes a character's fields as one reading page. Pagina sends them to the shared page builder
 * from identity and looks through school, deity and organisations to sentences made from the
 * memos, then tidies the punctuation of the finished text. The builder gathers the page across
 * calls, so call order is page order, and nothing may be written before Iniciar or after
 * FecharPagina. Optional parts drop their label along with the value, while basic lines such as
 * age and weight appear even when empty.
 */
#include "DescricaoPersonagem.h"

#include "Pagina.h"

namespace Descricao {

namespace {

// Text of blanks alone counts as empty, but a choice counts as filled once an item is chosen,
// whatever its text.
bool DescCheio(const QString &t) { return !t.trimmed().isEmpty(); }
bool DescCheio(const TEscolha &t) { return t.has_value(); }

// Headings pass only `rotulo`; list items and sentences pass an empty one and put their text in
// `valor`.
void DescCampo(const QString &rotulo, const QString &valor = QString())
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

void DescSalto() { Uteis::BuildPage(QStringLiteral("SaltodeLinha")); }

}

QString Pagina(const TDadosDescricao &d)
{
    using namespace Historico;
    const auto memo = [&d](int m) { return d.memos[std::size_t(m)]; };

    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), d.nome);
    if (DescCheio(d.apelido))
        Uteis::BuildPage(QStringLiteral("Centro"), d.apelido);
    // Without a model the race line is always written, blank when no race is chosen. With both it
    // reads like "Elfo (Vampiro)", and a model without a race writes no line.
    if (!DescCheio(d.modelo))
        DescCampo(QStringLiteral("Raça:"), d.raca.value_or(QString()));
    else if (DescCheio(d.raca))
        DescCampo(QStringLiteral("Raça:"), *d.raca + QStringLiteral(" (") + *d.modelo + QStringLiteral(")"));
    if (DescCheio(d.imagem))
        Uteis::BuildPage(QStringLiteral("Imagem"), d.imagem);
    DescSalto();
    DescCampo(QStringLiteral("Dados Pessoais"));
    DescCampo(QStringLiteral("Idade:"), d.idade);
    DescCampo(QStringLiteral("Altura:"), d.altura + QStringLiteral(" (") + d.tamanho + QStringLiteral(")"));
    DescCampo(QStringLiteral("Peso:"), d.peso);
    DescCampo(QStringLiteral("Sexo:"), d.sexo);
    DescCampo(QStringLiteral("Tendência:"), d.lei + QStringLiteral("/") + d.moral);
    // The date stands here only when no birthplace is given; otherwise the sentence built from the
    // Natal memo further down carries both, so it isn't shown twice.
    if (!DescCheio(memo(Natal)))
        DescCampo(QStringLiteral("Data de Nascimento:"), d.nascimento);
    if (DescCheio(d.sexualidade))
        DescCampo(QStringLiteral("Sexualidade:"), *d.sexualidade);
    DescSalto();
    DescCampo(QStringLiteral("Idiomas:"));
    for (const QString &i : d.idiomas)
        DescCampo(QString(), i);
    DescSalto();
    DescCampo(QStringLiteral("Aparência:"));
    DescCampo(QStringLiteral("Cabelo:"), d.corCabelo + QStringLiteral(" ") + d.tipoCabelo);
    DescCampo(QStringLiteral("Olhos:"), d.olhos);
    DescCampo(QStringLiteral("Pele:"), d.pele);
    if (DescCheio(d.escola)) {
        DescSalto();
        DescCampo(QStringLiteral("Especializado na Escola:"), *d.escola);
    }
    // The second school is printed only along with the first; if `proibida2` is empty, just a
    // trailing blank remains.
    if (DescCheio(d.proibida1))
        DescCampo(QStringLiteral("Escolas Proibidas:"), *d.proibida1 + QStringLiteral(" ") + d.proibida2);
    if (DescCheio(d.divindade)) {
        DescSalto();
        DescCampo(QStringLiteral("Divindade Patrona:"), *d.divindade);
    }
    if (!d.dominios.isEmpty())
        DescCampo(QStringLiteral("Domínios:"));
    for (const QString &dom : d.dominios)
        DescCampo(QString(), dom);
    if (DescCheio(d.organizacao)) {
        DescSalto();
        DescCampo(QStringLiteral("Organização Principal:"), *d.organizacao);
    }
    // This test doesn't depend on the main organisation, so a secondary one alone is still shown,
    // without a line gap before it.
    if (DescCheio(d.organizacao2))
        DescCampo(QStringLiteral("Organização Secundária, Oculta ou Espião:"), *d.organizacao2);
    DescSalto();
    DescCampo(QStringLiteral("Quem é ") + d.nome);
    if (DescCheio(d.outros))
        DescCampo(QStringLiteral("Como Descrevê-lo"), d.outros + QStringLiteral("."));
    if (DescCheio(memo(Natal)))
        DescCampo(QString(), QStringLiteral("Nascido em ") + d.nascimento + QStringLiteral(" na cidade de ") + memo(Natal) +
                             QStringLiteral("."));
    if (DescCheio(memo(Robe)))
        DescCampo(QString(), QStringLiteral("Um(a) ") + memo(Robe) + QStringLiteral("."));
    if (DescCheio(memo(Lema)))
        DescCampo(QString(), QStringLiteral("Seu Lema é \"") + memo(Lema) + QStringLiteral("\""));
    if (DescCheio(memo(Objetivo)))
        DescCampo(QString(), QStringLiteral("E Seu Objetivo ") + memo(Objetivo) + QStringLiteral("."));
    // Both tests are taken first so that outer and inner marks share one sentence when both exist,
    // and either can stand alone.
    const bool tracos = DescCheio(memo(Tracos)), vicio = DescCheio(memo(Vicio));
    if (tracos && vicio)
        DescCampo(QString(), QStringLiteral("Traz consigo marcas externas ") + memo(Tracos) + QStringLiteral(" e internas ") +
                             memo(Vicio) + QStringLiteral("."));
    else if (tracos)
        DescCampo(QString(), QStringLiteral("Traz consigo marcas externas ") + memo(Tracos) + QStringLiteral("."));
    else if (vicio)
        DescCampo(QString(), QStringLiteral("Traz consigo marcas internas ") + memo(Vicio) + QStringLiteral("."));
    if (DescCheio(memo(Comida)))
        DescCampo(QString(), QStringLiteral("Aprecia comer ") + memo(Comida) + QStringLiteral("."));
    if (DescCheio(memo(Itens)))
        DescCampo(QString(), QStringLiteral("E ainda traz consigo ") + memo(Itens) + QStringLiteral("."));
    if (DescCheio(memo(Historia))) {
        DescSalto();
        DescCampo(QStringLiteral("E esta é sua História: "), memo(Historia) + QStringLiteral("."));
    }
    // Closing the builder yields the whole text, so the replacements below act on the entire page
    // and also change the same character pairs inside a memo.
    QString texto = Uteis::FecharPagina();
    // Texts that already end in a comma or a full stop and a blank keep one full stop.
    texto.replace(QStringLiteral(". ."), QStringLiteral("."));
    // The sentences above add their own full stop, so a memo ending in "espada," gives "espada,."
    // and is reduced to "espada."; the next line does the same for a comma followed by a blank.
    texto.replace(QStringLiteral(",."), QStringLiteral("."));
    texto.replace(QStringLiteral(", ."), QStringLiteral("."));
    return texto;
}

}

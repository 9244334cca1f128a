/*
 * Turns the state of the places form into text: SQL conditions for a search, the shops a town
 * lacks, and HTML description pages. Planeja settles the kind of search first and may stop early
 * with an alert; otherwise it builds the condition piece by piece, taking the sale part from
 * ClausulaVenda and the typed text from PadraoFiltro. The page functions share one page under
 * construction inside Uteis::BuildPage, so each sends "Iniciar" first, adds its parts in display
 * order and collects the result with FecharPagina before another page may begin.
 */
#include "BuscaLocais.h"

#include "EstadoLocais.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Texto.h"

#include <QRegularExpression>

namespace BuscaLocais {

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

bool naLista(const QString &c, std::initializer_list<const char *> l)
{
    for (const char *x : l)
        if (c == S(x))
            return true;
    return false;
}

}

// Each clause starts with " and ", so the result can be put straight behind the city condition,
// and an empty result leaves that condition valid. Classifications are compared whole, accents and
// capitals included, except for armour, shields and ammunition, which are found by a part of the
// text.
QString ClausulaVenda(const QString &c, double valor)
{
    QString r;
    if (c == S("Alquímico"))
        r += S(" and (TIPO = 'Loja de Itens Mágicos' or  TIPO = 'Loja de Alquimicos')");
    if (naLista(c, {"Amaldiçoado", "Armadilha", "Anel Mágico", "Cajado Mágico", "Poção Mágica", "Bastão Mágico",
                    "Atributo", "Artefato", "Servo", "Ataque", "Defesa", "Mágico", "Varinha"}))
        r += S(" and TIPO = 'Loja de Itens Mágicos'");
    if (naLista(c, {"Componente", "Brinquedo", "Veneno", "Vegetal", "Foco Divino"}))
        r += S(" and TIPO = 'Loja de Componentes'");
    if (naLista(c, {"Minério", "Substância"}))
        r += S(" and (TIPO = 'Loja de Alquimicos' or TIPO = 'Qualquer Item Mundano')");
    if (c == S("Animal"))
        r += S(" and (TIPO = 'Empório' or TIPO = 'Estábulo')");
    // Both tests must hold, so this finds "Armoaria (Mágicos)" and "Armoaria (Mágicos e Mundanos)"
    // but not "Armoaria (Mundanos)". The wider clause below finds all three.
    const QString magicas = S(" and (TIPO Like '%Armoaria%' and TIPO Like '%Mágicos%')");
    const QString armoarias = S(" and TIPO Like '%Armoaria%'");
    // Price stands for magic here: a weapon of 1149 goes to any armoury, one of 1150 only to those
    // that deal in magic items.
    if (c == S("Arma"))
        r += valor < 1150 ? armoarias : magicas;
    // "Armadu" is long enough to leave out "Armadilha", which belongs to the magic shop above. The
    // limit differs from the weapons' one: armour of exactly 1000 still sells in any armoury, and
    // anything dearer needs a magic one. Ammunition has no price limit.
    const bool protecao = c.contains(S("Armadu")) || c.contains(S("Escudo"));
    if (protecao && valor > 1000)
        r += magicas;
    else if (protecao || c.contains(S("Munição")))
        r += armoarias;
    if (naLista(c, {"Bens de Troca", "Recurso"}))
        r += S(" and TIPO <> 'Mundo' and TIPO <> 'Cidade'");
    if (c == S("Comida"))
        r += S(" and (TIPO = 'Mercearia' or TIPO = 'Qualquer Item Mundano')");
    if (c == S("Equipamento"))
        r += S(" and (TIPO = 'Empório' or TIPO = 'Qualquer Item Mundano')");
    if (c == S("Imóvel"))
        r += S(" and TIPO = 'Imobiliária'");
    if (c == S("Joia"))
        r += S(" and TIPO = 'Joalheria'");
    if (c == S("Recipiente"))
        r += S(" and (TIPO = 'Loja de Componentes' or TIPO = 'Loja de Alquimicos' ") +
             S("or TIPO = 'Qualquer Item Mundano' or TIPO = 'Empório')");
    if (c == S("Roupa"))
        r += S(" and (TIPO = 'Alfaiataria' or TIPO = 'Qualquer Item Mundano')");
    if (c == S("Transporte"))
        r += S(" and (TIPO = 'Loja de Itens Mágicos' or TIPO = 'Estábulo')");
    return r;
}

QString PadraoFiltro(const QString &texto)
{
    QString t = texto;
    // The backslash has to be doubled before the other two. Done last, it would also double the
    // ones just added, and the "\%" made from a typed "%" would become "\\%", a literal backslash
    // followed by a wildcard. In the right order, a typed "50%" gives the pattern %50\%%.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return Uteis::QuotedStr(QLatin1Char('%') + t + QLatin1Char('%')) + QStringLiteral(" ESCAPE '\\'");
}

// The steps run from general to special: kind, labels, base condition, sale condition, filter,
// campaign. A plan that returns early with an alert may carry a half-built condition or none, so
// the caller has to look at conhecido and alerta before it uses condicao.
TPlanoBusca Planeja(const TEntradaBusca &e)
{
    TPlanoBusca p;
    const bool mundo = e.tipo == S("Mundo"), cidade = e.tipo == S("Cidade"), comercio = e.tipo == S("Comércio");
    if (!mundo && !cidade && !comercio)
        return p;
    p.conhecido = true;
    const bool venda = e.chamador == QLatin1String("Venda");
    p.mostraMapa = mundo;
    p.rotulo = venda ? S("Local de Venda") : S("Localizar: ") + e.tipo;
    p.rotuloEscolher = venda ? S("Vender") : S("Abrir");
    // Ids reach the condition as whole numbers only.
    const QString cidadeId = QString::number(Locais::Numero(e.idCidade));
    const QString mundoId = QString::number(Locais::Numero(e.idMundo));
    // Shops are searched by city, so a campaign without one has nothing to search in. The alert
    // leaves fecha false here, unlike the sale alerts further down, which also close the form.
    if (comercio && (e.chamador == QLatin1String("FrmCampanha") || e.chamador == QLatin1String("FrmINI"))) {
        if (Locais::Numero(e.idCidade) == 0) {
            p.alerta = S("Não é possível localizar comércios pois o Mestre não definiu uma cidade para a campanha");
            return p;
        }
        p.mostraProibe = true;
    }
    if (mundo || cidade)
        p.condicao = S("TIPO = ") + Uteis::QuotedStr(e.tipo);
    else
        p.condicao = S("ID_CIT = ") + cidadeId + S(" and TIPO <> 'Mundo' and TIPO <> 'Cidade'");
    if (cidade) {
        p.condicao += S(" and ID_MUN = ") + mundoId;
        p.mostraCitDef = e.mestreCampanha;
    }
    if (venda) {
        const qint64 c = Locais::Numero(e.idCidade);
        if (c == 0) {
            p.alerta = S("Não há nenhuma cidade definida na campanha.\rSolicite ao mestre para definir uma!");
            p.fecha = true;
            return p;
        }
        // These two constants are numeric ids standing in for a city while the party travels. They
        // are not the texts of the same names in CidadeAtual, so the two sets can't be exchanged.
        if (c == Locais::kEstrada || c == Locais::kBarco) {
            p.alerta = S("Campanha Setada como em Viagem.\rSolicite ao mestre para definir uma Cidade!");
            p.fecha = true;
            return p;
        }
        // This replaces the condition built above instead of adding to it, so a sale keeps only
        // the city and what ClausulaVenda returns. The filter and campaign parts come later and
        // therefore apply to sales too.
        p.condicao = S("ID_CIT = ") + cidadeId + ClausulaVenda(e.classificacao, e.valor);
    }
    if (!e.filtro.trimmed().isEmpty()) {
        // The same pattern is tested against two columns. The parentheses around the "or" are
        // needed because "and" binds tighter: without them a match in CONFIG would ignore the city
        // and type conditions.
        const QString padrao = PadraoFiltro(e.filtro);
        p.condicao += S(" and (NOME Like ") + padrao + S(" or CONFIG Like ") + padrao + QLatin1Char(')');
    }
    // A place shows when it belongs to the campaign or is shared. The ordering closes the text, so
    // any further condition must be added before this line.
    p.condicao += S(" and (ID_CMP = ") + QString::number(Locais::Numero(e.idCampanha)) +
                  S(" or COMUM > 0) order by NOME");
    p.mostraTipo = comercio;
    p.pulaOcultos = comercio && e.chamador == QLatin1String("FrmItens");
    return p;
}

// The order of each list matters, because Faltantes offers the first missing entry for creation.
// Positions without a case, such as 0 to 4, 12 and 13, require nothing, and so does a negative
// one.
QStringList TiposRequeridos(int indice)
{
    auto l = [](std::initializer_list<const char *> t) {
        QStringList r;
        for (const char *x : t)
            r << S(x);
        return r;
    };
    switch (indice) {
    case 5:
    case 6: return l({"Mercearia"});
    case 7: return l({"Mercearia", "Empório", "Estalagem", "Taverna"});
    case 8: return l({"Mercearia", "Empório", "Estábulo", "Estalagem", "Taverna"});
    case 9:
        return l({"Armoaria", "Empório", "Estábulo", "Estalagem", "Loja de Itens Mágicos", "Mercearia", "Taverna",
                  "Casa de Câmbio"});
    case 10:
    case 11:
        return l({"Alfaiataria", "Armoaria", "Empório", "Estábulo", "Estalagem", "Loja de Componentes",
                  "Loja de Itens Mágicos", "Loja de Alquimicos", "Mercearia", "Taverna", "Casa de Câmbio"});
    case 14: return l({"Mercearia", "Empório", "Estábulo", "Estalagem", "Taverna", "Casa de Câmbio"});
    default: return {};
    }
}

TFaltaComercios Faltantes(int indice, const QString &tipoCidade, const QStringList &existentes)
{
    // Present when its text occurs in any shop's type: "Taverna com Estalagem" is both.
    QStringList tipos;
    // Repeated types are dropped to keep the joined text short; the outcome would be the same with
    // them. No required name holds a comma, so a match can't run from one type into the next.
    for (const QString &t : existentes)
        if (!tipos.contains(t))
            tipos << t;
    const QString lista = tipos.join(QLatin1Char(','));
    TFaltaComercios f;
    for (const QString &r : TiposRequeridos(indice)) {
        if (lista.contains(r))
            continue;
        if (f.criar.isEmpty())
            f.criar = r;
        if (f.faltando.isEmpty()) {
            f.faltando = r;
        } else {
            // The last " e " becomes a comma before the new name is joined. With index 7 and no
            // shops the text grows from "Mercearia" to "Mercearia e Empório", then "Mercearia,
            // Empório e Estalagem", then "Mercearia, Empório, Estalagem e Taverna". This works
            // because no required name contains " e " itself.
            f.faltando.replace(QStringLiteral(" e "), QStringLiteral(", "));
            f.faltando += QStringLiteral(" e ") + r;
        }
    }
    // The requirement says just "Armoaria", which is not a type a shop can have, so the one to
    // create needs its full name. It is swapped after the loop and only in criar: the long form
    // contains " e ", which the joining above would turn into a comma.
    if (f.criar == QLatin1String("Armoaria"))
        f.criar = tipoCidade == QLatin1String("Cidade Pequena") ? S("Armoaria (Mundanos)")
                                                                : S("Armoaria (Mágicos e Mundanos)");
    return f;
}

QString PerguntaFaltantes(const QString &nomeCidade, const QString &faltando)
{
    return S("Para que seus jogadores possam comprar e vender na cidade de ") + nomeCidade + S(", é ") +
           S("necessário que você crie pelo menos um dos comércios a seguir: ") + faltando + QStringLiteral("\r") +
           S(" Criar Agora?");
}

namespace {

void cv(const QString &campo, const QString &valor) { Uteis::BuildPage(QStringLiteral("CampoValor"), campo, valor); }
void salto() { Uteis::BuildPage(QStringLiteral("SaltodeLinha")); }
// Leaves the row out when the value is empty. Blanks are not trimmed, so a value made of spaces
// still gets its row.
void se(const QString &campo, const QString &valor)
{
    if (!valor.isEmpty())
        cv(campo, valor);
}
// Used for quantities kept as text, perhaps with a unit: "1200 m" is shown, while a lone "m" or an
// empty field is not.
bool temDigito(const QString &t)
{
    for (QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

void imagem(TPagina &p, const QString &img, const QString &link)
{
    if (img.trimmed().isEmpty())
        return;
    Uteis::BuildPage(QStringLiteral("ImgLink"), img, link.trimmed().isEmpty() ? QString() : link);
    // The page gets the picture whatever its address looks like, but only web addresses join the
    // list of pictures. A local path or relative name is therefore in the html and not in imagens.
    const QUrl u(img.trimmed());
    if (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"))
        p.imagens << u;
}

void pessoas(const QList<QStringList> &l, const QString &titulo)
{
    if (l.isEmpty())
        return;
    salto();
    cv(titulo, QString());
    // The row is taken by value because short ones are filled up to four cells before they are
    // indexed; the caller's list stays as it was. A row of Ferreiro, Anão, Borin, M reads
    // "Ferreiro:" followed by "Borin(Anão[M])".
    for (QStringList r : l) {
        while (r.size() < 4)
            r << QString();
        cv(r[0] + QLatin1Char(':'), r[2] + QLatin1Char('(') + r[1] + QLatin1Char('[') + r[3] + QStringLiteral("])"));
    }
}

}

TPagina PaginaMundo(const TMundoPagina &m)
{
    TPagina p;
    p.titulo = S("Planeta: ") + m.nome;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    imagem(p, m.imagem, m.link);
    Uteis::BuildPage(QStringLiteral("Titulo"), p.titulo);
    salto();
    if (!m.resumo.trimmed().isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Descricao"), m.resumo);
        salto();
    }
    // A first row without a name counts as an empty list, and the rows after it are not looked at.
    // Cells are read with value(), which gives an empty text for a missing column, so short rows
    // do no harm.
    if (!m.regioes.isEmpty() && !m.regioes.first().value(0).trimmed().isEmpty()) {
        cv(S("Continentes ou Divisões Geográficas:"), QString());
        for (const QStringList &r : m.regioes) {
            const QString em = r.value(2);
            cv(r.value(1) + QLatin1Char(':'),
               em.trimmed().isEmpty() ? r.value(0) : r.value(0) + QStringLiteral(" (") + em + QLatin1Char(')'));
        }
        salto();
    }
    se(S("Plano:"), m.plano);
    se(S("Cenário:"), m.cenario);
    se(S("Tendência:"), m.tendencia);
    se(S("Magias:"), m.magias);
    se(S("Panteão:"), m.panteao);
    se(S("Divindade Principal:"), m.divindade);
    salto();
    // With both texts the factor goes in parentheses behind the type; with one, that one stands
    // alone; with neither, se() drops the row.
    if (!m.gravidadeTipo.isEmpty() && !m.gravidadeFator.isEmpty())
        cv(S("Gravidade:"), m.gravidadeTipo + QStringLiteral(" (") + m.gravidadeFator + QLatin1Char(')'));
    else
        se(S("Gravidade:"), m.gravidadeTipo.isEmpty() ? m.gravidadeFator : m.gravidadeTipo);
    se(S("Estações do Ano:"), m.estacoes);
    // Written even when the fields are empty, like the calendar and gas rows below that use cv()
    // directly. Rows sent through se() disappear when they have no value.
    cv(S("Temperatura:"), S("de ") + m.tempMin + S(" a ") + m.tempMax);
    se(S("Porção de água:"), m.agua);
    salto();
    cv(S("Tempo:"), QString());
    se(S("Passagem:"), m.passagem);
    cv(S("Horas no Dia:"), m.horasDia);
    cv(S("Dias na Semana:"), m.diasSemana);
    cv(S("Semanas no Mês:"), m.semanasMes);
    cv(S("Dias no Mês:"), m.diasMes);
    cv(S("Meses no Ano:"), m.mesesAno);
    cv(S("Dias no Ano:"), m.diasAno);
    salto();
    cv(S("Atmosfera:"), QString());
    cv(S("Percentual de Oxigênio:"), m.oxigenio);
    cv(S("Percentual de Nitrogênio:"), m.nitrogenio);
    cv(S("Percentual de Outros Gases:"), m.outrosGases);
    se(S("Ar é Venenoso:"), m.venenoso);
    salto();
    if (!m.descricao.trimmed().isEmpty())
        Uteis::BuildPage(QStringLiteral("Descricao"), m.descricao);
    p.html = Uteis::FecharPagina();
    return p;
}

TPagina PaginaCidade(const TCidadePagina &c, int mapa)
{
    TPagina p;
    p.titulo = c.tipo + QStringLiteral(": ") + c.nome;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), p.titulo);
    salto();
    imagem(p, c.imagem, c.link);
    salto();
    if (!c.titulo.trimmed().isEmpty())
        cv(S("Título:"), c.titulo);
    se(S("Hemisfério:"), c.hemisferio);
    se(S("Zona Climática:"), c.zona);
    se(S("Localizada em:"), c.localizada);
    // Longitude comes first, and the position needs both halves: 10 and 20 are shown as 10',20".
    // One alone leaves the row out.
    if (!c.longitude.trimmed().isEmpty() && !c.latitude.trimmed().isEmpty())
        cv(S("Posição:"), c.longitude + QStringLiteral("',") + c.latitude + QLatin1Char('"'));
    if (!c.referencia.trimmed().isEmpty())
        cv(S("Referência:"), c.referencia);
    se(S("Relevo ou Ambiente:"), c.ambiente);
    if (temDigito(c.altitude))
        cv(S("Altitude:"), c.altitude);
    se(S("Vegetação Predominante ou no Entorno:"), c.vegetacao);
    // Under any other map rule the page ends after the geography, so whatever players must not
    // learn from the map belongs inside this block.
    if (mapa == 0) {
        salto();
        cv(S("População:"), QString());
        if (temDigito(c.populacao))
            cv(S("Habitantes:"), c.populacao);
        // The share takes the label's place and the race the value's, the reverse of the order in
        // the row.
        for (const QStringList &r : c.racas)
            cv(r.value(1), r.value(0));
        salto();
        se(S("Base da Economia:"), c.economia);
        if (temDigito(c.riqueza))
            cv(S("Riqueza total da Cidade:"), c.riqueza);
        salto();
        se(S("Idioma Falado nas Ruas:"), c.idiomaRuas);
        se(S("Idioma nas Placas e documentos:"), c.idiomaPlacas);
        salto();
        se(S("Poder Central (Oficial):"), c.poder);
        se(S("Poder Não Oficial:"), c.poderOculto);
        se(S("Tendência do Poder:"), c.tendenciaPoder);
        if (!c.templos.isEmpty()) {
            salto();
            cv(S("Templos da Cidade:"), QString());
            for (const QString &t : c.templos)
                cv(QString(), S("Templo à ") + t);
        }
        if (!c.organizacoes.isEmpty()) {
            salto();
            cv(S("Organizações e Guildas na Cidade:"), QString());
            for (const QString &o : c.organizacoes)
                cv(QString(), o);
        }
        pessoas(c.pessoas, S("Personas no Poder ou em Destaque:"));
        if (!c.legais.trimmed().isEmpty()) {
            salto();
            cv(S("Questões Legais:"), QString());
            Uteis::BuildPage(QStringLiteral("Descricao"), c.legais);
        }
        if (!c.historia.trimmed().isEmpty()) {
            salto();
            cv(S("História:"), QString());
            Uteis::BuildPage(QStringLiteral("Descricao"), c.historia);
        }
    }
    p.html = Uteis::FecharPagina();
    return p;
}

TPagina PaginaComercio(const TComercioPagina &c)
{
    TPagina p;
    // Returns before "Iniciar", so the shared page is left untouched and the caller gets an empty
    // title and html.
    if (c.tipo.isEmpty())
        return p;
    p.titulo = c.tipo + QStringLiteral(": ") + c.nome;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Titulo"), p.titulo);
    cv(QString(), S("Em ") + c.cidade);
    salto();
    imagem(p, c.imagem, QString());
    salto();
    pessoas(c.pessoas, S("Proprietário e Funcionários:"));
    if (!c.itens.isEmpty()) {
        salto();
        cv(S("Itens na Loja:"), QString());
        QString digitos;
        // Only the digits count, so the percentage has to be a whole number: "110%" gives 1.1, and
        // an item of 50 in the rules is listed at 55. Without a digit the factor is 1.
        for (QChar ch : c.percentual)
            if (ch.isDigit())
                digitos += ch;
        const double fator = (digitos.isEmpty() ? 100.0 : digitos.toDouble()) / 100.0;
        for (const TItemPagina &i : c.itens)
            cv(i.nome, S(" Valor: ") + Uteis::FormatDecimal(QStringLiteral("0"), QStringLiteral("V"),
                                                             i.valorRegras * fator) +
                           S(" PO - Qtde: ") + i.quantidade);
    }
    if (!c.historia.trimmed().isEmpty()) {
        salto();
        cv(S("História do Local:"), QString());
        Uteis::BuildPage(QStringLiteral("Descricao"), c.historia);
    }
    p.html = Uteis::FecharPagina();
    return p;
}

}

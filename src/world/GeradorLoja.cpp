/*
 * Works out a drawn shop's staff and the way its place gets a name, keeping no state and rolling
 * no dice itself. Racas reduces the city's race list to a pair, which Equipe hands out over the
 * posts that the shop type, town size and quality call for. NomeLocal shortens the type through
 * ClasseNome, then returns either a finished name, a request to look one up, or word to keep the
 * present one. It needs the owner's name and sex, so an owner must be settled before it runs.
 */
#include "GeradorLoja.h"

namespace GeradorLoja {

namespace {

QString U(const char *t) { return QString::fromUtf8(t); }

// Matches the whole type, letter case included, unlike the contains tests used for "Armoaria" and
// "Taverna".
bool Um(const QString &t, std::initializer_list<const char *> tipos)
{
    for (const char *x : tipos)
        if (t == U(x))
            return true;
    return false;
}

}

TRacas Racas(const QStringList &r)
{
    const QString outras = QStringLiteral("Outras");
    TRacas t;
    if (!r.isEmpty() && r[0] != outras)
        t.principal = r[0];
    else if (r.size() > 1)
        t.principal = r[1];
    // {"Humano", "Outras", "Anão"} gives Anão here, while {"Humano"} alone repeats Humano, so
    // posts for the second race are still filled. An empty list leaves both blank.
    if (r.size() > 1 && r[1] != outras)
        t.segunda = r[1];
    else if (r.size() > 2 && r[1] == outras)
        t.segunda = r[2];
    else
        t.segunda = t.principal;
    return t;
}

// The size flags nest: index 11 sets all four, 8 only the two village ones. The city flags test
// for equality because indices above 11 must count as villages, not cities. A type matched by no
// branch gets an empty list.
QList<TPosto> Equipe(const QString &tipo, int indice, Comercio::TQualidade qualidade, const TRacas &racas)
{
    using Q = Comercio::TQualidade;
    // Town from "Vila Pequena" on (the castles too), a larger town from "Vila Grande".
    const bool vila = indice > 6, vilaGrande = indice > 7, cidade = indice == 10 || indice == 11,
               metropole = indice == 11;
    const QString &p = racas.principal, &s = racas.segunda;
    const QString anao = U("Anão"), f = QStringLiteral("F");
    QList<TPosto> l;
    const auto mais = [&l](bool se, const char *cargo, const QString &raca, const QString &sexo = QString()) {
        if (se)
            l << TPosto{U(cargo), raca, sexo};
    };
    if (Um(tipo, {"Loja de Alquimicos", "Mercearia", "Empório", "Qualquer Item Mundano", "Loja de Componentes"})) {
        mais(true, "Comerciante", p);
        mais(vila, "Atendente", s);
        mais(cidade, "Atendente", s);
    } else if (tipo == U("Alfaiataria")) {
        mais(true, "Alfaiate", p);
        mais(vila, "Atendente", s);
        mais(cidade, "Camareiro(a)", s);
    } else if (tipo == U("Casa de Câmbio")) {
        mais(true, "Ourives", s);
    } else if (tipo.contains(QLatin1String("Armoaria"))) {
        mais(true, "Comerciante", p);
        mais(vila, "Atendente", s);
        mais(cidade, "Atendente", p);
        mais(cidade, "Ferreiro(a)", anao);
        mais(metropole, "Cuteleiro(a)", p);
    } else if (tipo == U("Estábulo")) {
        mais(true, "Fazendeiro(a)", p);
        mais(vila, "Peão", s);
        mais(cidade, "Ferrador(a)", p);
        mais(cidade, "Domador(a)", anao);
        mais(metropole, "Cocheiro(a)", p);
    } else if (tipo == U("Imobiliária")) {
        mais(true, "Corretor(a)", p);
        mais(vila, "Corretor(a)", s);
        mais(cidade, "Arquiteto(a)", p);
    } else if (tipo == U("Joalheria")) {
        mais(true, "Joalheiro(a)", p);
        mais(vila, "Atendente", s);
        mais(cidade, "Ourives", p);
    } else if (tipo == U("Loja de Itens Mágicos")) {
        mais(true, "Mago(a)", p);
        mais(vila, "Assistente", s);
        mais(cidade, "Assistente", s);
        mais(metropole, "Mago(a)", p);
    } else if (tipo == U("Estalagem")) {
        mais(true, "Estalajeiro(a)", p);
        mais(vila, "Camareiro(a)", s);
        mais(vilaGrande, "Atendente", s, f);
        mais(cidade && qualidade != Q::Pobre, "Atendente", p);
    } else if (tipo.contains(QLatin1String("Taverna"))) {
        // At index 8 a Boa tavern gets six posts and a Pobre one three; at index 11 the last three
        // lines bring the Boa one to nine.
        mais(true, "Taverneiro(a)", p);
        mais(vila, "Atendente", s);
        mais(vilaGrande, "Cosinheiro(a)", s, f);
        mais(vila && qualidade != Q::Pobre, "Atendente", p);
        mais(vilaGrande && qualidade == Q::Boa, "Menestrel ou Trovador(a)", p);
        mais(vilaGrande && qualidade == Q::Boa, "Dançarina", s, f);
        mais(cidade, "Meretriz ou Cortesã", p, f);
        mais(metropole, "Meretriz ou Cortesã", s, f);
        mais(metropole, "Meretriz ou Cortesã", p, f);
    }
    return l;
}

QString ClasseNome(const QString &tipo)
{
    // The first fragment found wins, so "Loja de Componentes" becomes "Componentes"; a type
    // holding none is its own class.
    for (const char *c : {"Armoaria", "Casa de Câmbio", "Componentes", "Itens Mágicos", "Alquimicos", "Taverna"})
        if (tipo.contains(U(c)))
            return U(c);
    return tipo;
}

TNomeLocal NomeLocal(const QString &tipo, const QString &nomeDono, const QString &sexoDono, const QString &cidade,
                     int r)
{
    const QString classe = ClasseNome(tipo);
    const QString primeiro = nomeDono.trimmed().section(QLatin1Char(' '), 0, 0);
    // On a d100 this leaves 19 rolls in 100 for made names. A blank owner goes to the lookup even
    // for classes named after the city.
    if (r >= 20 || primeiro.isEmpty())
        return {TNomeLocal::Consulta, QString()};
    const QString de = sexoDono == QLatin1String("F") ? QStringLiteral(" da ") : QStringLiteral(" do ");
    if (Um(classe, {"Alfaiataria", "Armoaria", "Taverna"}))
        return {TNomeLocal::Feito, classe + de + primeiro};
    // These classes are not names of a shop by themselves, so "Loja" stands in: "Loja do João".
    if (Um(classe, {"Alquimicos", "Componentes", "Itens Mágicos"}))
        return {TNomeLocal::Feito, QStringLiteral("Loja") + de + primeiro};
    if (classe == U("Casa de Câmbio"))
        return {TNomeLocal::Feito, classe + QStringLiteral(" de ") + cidade};
    if (Um(classe, {"Empório", "Estábulo", "Estalagem", "Imobiliária", "Joalheria", "Mercearia"}))
        return {TNomeLocal::Feito, classe + QLatin1Char(' ') + cidade};
    // Reached by types without a pattern, such as "Qualquer Item Mundano".
    return {TNomeLocal::Mantem, QString()};
}

}

// The random shop without a window: the city's two races, the staff by type, town size and
// quality, the name classes and the place names made from the owner or the city.

#include "GeradorLoja.h"

#include <gtest/gtest.h>

using namespace GeradorLoja;
using Q = Comercio::TQualidade;

namespace {

// Literals with accents go through UTF-8 so that they equal the generator's own texts whatever the
// local encoding.
QString Lj(const char *t) { return QString::fromUtf8(t); }

// Keeps order and repeated posts, since both are part of what the staff tests compare.
QStringList Cargos(const QList<TPosto> &l)
{
    QStringList r;
    for (const TPosto &p : l)
        r << p.cargo;
    return r;
}

}

TEST(GeradorLoja, MainAndSecondRaceOfTheCity)
{
    // "Outras" is never given as a race. The second race is sought from the second row on, without
    // regard to where the main one was found: in "Outras, Elfo, Anão" both searches stop at
    // "Elfo". When nothing is found, the second falls back to the main race, and both stay empty
    // if there is none.
    const struct {
        QStringList grade;
        const char *principal, *segunda;
    } casos[] = {
        {{"Humano"}, "Humano", "Humano"},
        {{"Outras"}, "", ""},
        {{"Outras", "Elfo", "Anão"}, "Elfo", "Elfo"},
        {{"Anão", "Outras", "Gnomo"}, "Anão", "Gnomo"},
        {{"Anão", "Outras"}, "Anão", "Anão"},
        {{"Anão", "Elfo"}, "Anão", "Elfo"},
        {{}, "", ""},
    };
    for (const auto &c : casos) {
        const TRacas r = Racas(c.grade);
        EXPECT_EQ(r.principal, Lj(c.principal)) << c.grade.join(',').toStdString();
        EXPECT_EQ(r.segunda, Lj(c.segunda)) << c.grade.join(',').toStdString();
    }
}

TEST(GeradorLoja, StaffByTypeTownAndQuality)
{
    const TRacas racas{QStringLiteral("Humano"), QStringLiteral("Elfo")};
    // A good tavern in a town of type 11 gets the longest staff list here, nine posts; the poor
    // one in type 7 below gets two.
    const QList<TPosto> taverna = Equipe(Lj("Taverna com Estalagem"), 11, Q::Boa, racas);
    EXPECT_EQ(Cargos(taverna), (QStringList{Lj("Taverneiro(a)"), Lj("Atendente"), Lj("Cosinheiro(a)"), Lj("Atendente"),
                                            Lj("Menestrel ou Trovador(a)"), Lj("Dançarina"), Lj("Meretriz ou Cortesã"),
                                            Lj("Meretriz ou Cortesã"), Lj("Meretriz ou Cortesã")}));
    // The fields are post, race and sex. An empty sex leaves it open, while the cook is fixed as
    // "F".
    EXPECT_EQ(taverna.at(1), (TPosto{Lj("Atendente"), Lj("Elfo"), QString()}));
    EXPECT_EQ(taverna.at(2), (TPosto{Lj("Cosinheiro(a)"), Lj("Elfo"), Lj("F")}));
    // The last three posts share one title, so only the race tells them apart: the second race at
    // index 7 and the main one at 8.
    EXPECT_EQ(taverna.at(7).raca, Lj("Elfo"));
    EXPECT_EQ(taverna.at(8).raca, Lj("Humano"));
    // A poor tavern in a small town: no second waiter, no music.
    EXPECT_EQ(Cargos(Equipe(Lj("Taverna"), 7, Q::Pobre, racas)), (QStringList{Lj("Taverneiro(a)"), Lj("Atendente")}));
    EXPECT_EQ(Cargos(Equipe(Lj("Estalagem"), 10, Q::Pobre, racas)),
              (QStringList{Lj("Estalajeiro(a)"), Lj("Camareiro(a)"), Lj("Atendente")}));
    const QList<TPosto> armas = Equipe(Lj("Armoaria (Mundanos)"), 10, Q::Padrao, racas);
    EXPECT_EQ(Cargos(armas), (QStringList{Lj("Comerciante"), Lj("Atendente"), Lj("Atendente"), Lj("Ferreiro(a)")}));
    // The smith is a dwarf although the city's two races are "Humano" and "Elfo", so this race is
    // set by the post and not by the city.
    EXPECT_EQ(armas.at(3).raca, Lj("Anão"));
    EXPECT_EQ(Equipe(Lj("Casa de Câmbio"), 11, Q::Padrao, racas), (QList<TPosto>{{Lj("Ourives"), Lj("Elfo"), QString()}}));
    // A camp: every type its first keeper only.
    for (const QString &tipo : Comercio::NomesLoja()) {
        const QList<TPosto> l = Equipe(tipo, 1, Q::Boa, racas);
        EXPECT_EQ(l.size(), 1) << tipo.toStdString();
    }
}

TEST(GeradorLoja, PlaceNamesFromTheOwnerOrTheCity)
{
    // The class is the type without its qualifier: the part in brackets, the leading "Loja de" or
    // the trailing "com Estalagem". A type with none of these passes unchanged.
    EXPECT_EQ(ClasseNome(Lj("Armoaria (Mágicos)")), "Armoaria");
    EXPECT_EQ(ClasseNome(Lj("Loja de Componentes")), "Componentes");
    EXPECT_EQ(ClasseNome(Lj("Taverna com Estalagem")), "Taverna");
    EXPECT_EQ(ClasseNome(Lj("Loja de Itens Mágicos")), Lj("Itens Mágicos"));
    EXPECT_EQ(ClasseNome(Lj("Estábulo")), Lj("Estábulo"));

    // Only the owner's first name is used, with "da" for "F" and "do" otherwise, so "N" gives
    // "Loja do Ivo". Up to 19 the name is made here, and at 20 a tavern's is looked up instead. An
    // owner of blanks also leads to the lookup, even at 1. "Casa de Câmbio" and "Mercearia" take
    // the city's name and ignore the owner.
    const struct {
        const char *tipo, *dono, *sexo;
        int r;
        TNomeLocal::TVia via;
        // Stays empty unless the way is Feito, as there is then no name made here.
        const char *nome;
    } casos[] = {
        {"Taverna", "Bram Souza", "M", 19, TNomeLocal::Feito, "Taverna do Bram"},
        {"Alfaiataria", "Ana Lima", "F", 1, TNomeLocal::Feito, "Alfaiataria da Ana"},
        {"Loja de Alquimicos", "Ivo", "N", 5, TNomeLocal::Feito, "Loja do Ivo"},
        {"Armoaria (Mundanos)", "Ana", "F", 5, TNomeLocal::Feito, "Armoaria da Ana"},
        {"Casa de Câmbio", "Ana", "F", 5, TNomeLocal::Feito, "Casa de Câmbio de Porto"},
        {"Mercearia", "Ana", "F", 5, TNomeLocal::Feito, "Mercearia Porto"},
        {"Qualquer Item Mundano", "Ana", "F", 5, TNomeLocal::Mantem, ""},
        {"Taverna", "Bram", "M", 20, TNomeLocal::Consulta, ""},
        {"Taverna", "  ", "M", 1, TNomeLocal::Consulta, ""},
    };
    for (const auto &c : casos) {
        const TNomeLocal n = NomeLocal(Lj(c.tipo), Lj(c.dono), Lj(c.sexo), QStringLiteral("Porto"), c.r);
        EXPECT_EQ(n.via, c.via) << c.tipo << " " << c.r;
        EXPECT_EQ(n.nome, Lj(c.nome)) << c.tipo << " " << c.r;
    }
}

// The weather generator with scripted dice, its wordings, the moon, and the stored days.
#include "ClimaTempo.h"
#include "TextoUtf8.h"

#include "Dice.h"
#include "PrintQt.h"
#include "Stores.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A scripted die: each roll takes the next value and records the faces asked for.
struct DadosClima {
    QList<int> valores;
    QList<int> faces;
    explicit DadosClima(QList<int> v) : valores(std::move(v))
    {
        // The source is shared by the whole program and the lambda holds this object's address, so
        // the object must stay where it was built and live until the last roll. A second one alive
        // at the same time would replace the first.
        Uteis::SetDiceSource([this](int f) {
            faces << f;
            // Once the script is used up the rolls give 1, so a test can script just the first
            // dice, or none.
            return valores.isEmpty() ? 1 : valores.takeFirst();
        });
    }
    // Removes the lambda before the object it points to is gone.
    ~DadosClima() { Uteis::SetDiceSource({}); }
};

// The zone table as a small fixture: one row per zone with the month columns asked for.
Clima::TFontes fontes(const QMap<QString, QString> &colunas, int eventos = 0, const QString &evento = QString(),
               QStringList *consultas = nullptr)
{
    Clima::TFontes f;
    // The columns are copied into the lambda and outlive the call, but consultas is a bare
    // pointer: the list it points to must live as long as the returned sources are used.
    f.zona = [colunas, consultas](const QString &campos, const QString &condicao) {
        if (consultas)
            *consultas << campos + QLatin1Char('|') + condicao;
        QString r = QStringLiteral("<Reg_0001>");
        for (QString c : campos.split(QLatin1Char(','))) {
            c = c.trimmed();
            // A column missing from the fixture is left out of the record, which is how the tests
            // stage a missing month or description.
            if (colunas.contains(c))
                r += QLatin1Char('<') + c + QLatin1Char('>') + colunas[c] + QStringLiteral("</") + c + QLatin1Char('>');
        }
        return r + QStringLiteral("</Reg_0001>");
    };
    f.situacoes = [eventos, evento, consultas](const QString &campos, const QString &condicao) {
        if (consultas)
            *consultas << campos + QLatin1Char('|') + condicao;
        // The same source serves two queries, told apart by their exact field list: first the
        // count, then the text of one event.
        if (campos == QLatin1String("Count(ID) QTD"))
            return QStringLiteral("<Reg_0001><QTD>") + QString::number(eventos) + QStringLiteral("</QTD></Reg_0001>");
        return QStringLiteral("<Reg_0001><SITUACAO>") + evento + QStringLiteral("</SITUACAO></Reg_0001>");
    };
    return f;
}

// The body's text, tags dropped and entities read.
QString semTags(QString html)
{
    html = html.mid(html.indexOf(QLatin1String("<body")));
    // Tags go before the entities are read. In the other order, an escaped "&lt;b&gt;" would turn
    // into a tag and vanish, hiding whether the page had escaped it.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // "&amp;" comes last, so that an escaped ampersand is not read as the start of another entity.
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

TEST(ClimaTempo, TropicalInteriorDayFollowsTheRollOrder)
{
    QStringList consultas;
    DadosClima d({40, 30, 60, 20, 10, 50, 90, 101, 80, 30, 45, 46, // humidity
             5, 4, 7, 12,                                     // temperatures
             2, 4,                                            // directions
             10, 20, 3, 50, 51, 5, 100, 99, 1, 1, 2,          // speeds
             2});                                             // event
    Clima::TPainel p;
    p.zona = 1;
    p.data = QDate(1325, 3, 5);
    p.ambiente = 2;
    p.altitude = QStringLiteral("300");
    p.vegetacao = 0;
    const auto f = fontes({{"NMAR", "28"}, {"SMAR", "20"}, {"CMAR", "50"}, {"DESCRICAO", u8("Quente e úmido")}}, 2,
                          u8("Uma caravana <b>pede</b> abrigo & comida"), &consultas);
    const Clima::TGeracao g = Clima::Gera(p, f, QString(), QDate(1325, 3, 1), QStringLiteral("25"));

    // Fixes the order of the rolls: three humidity dice for each of the four periods, four
    // temperature dice, two directions, then the wind. A period's wind takes two d100 and, for the
    // first three here, a third die of 5, 10 or 15 faces; the night's 1 and 2 call for none. The
    // event die comes last, with 6 faces for each of the 2 events. Moving a roll in the generator
    // shifts the dice after it.
    EXPECT_EQ(d.faces, QList<int>({100, 101, 101, 100, 101, 101, 100, 101, 101, 100, 101, 101, 6, 10, 19, 19, 8, 8,
                                   100, 100, 5, 100, 100, 10, 100, 100, 15, 100, 100, 12}));
    EXPECT_TRUE(g.alerta.isEmpty());
    // The key is the date, the zone and the hemisphere, joined by underscores.
    EXPECT_EQ(g.chave, QStringLiteral("05/03/1325_1_0"));
    // After environment, altitude and vegetation come temperature, humidity, direction and wind,
    // each for the periods MG, AM, PM and NG. The afternoon humidity is stored as 118, while the
    // texts below show it as 100%: the cap belongs to the wording, not to the data.
    EXPECT_EQ(g.registro, QStringLiteral("<AMB>2</AMB><ALT>300</ALT><VEG>0</VEG><TMG>18</TMG><TAM>24</TAM><TPM>25</TPM>"
                                         "<TNG>23</TNG><CMG>80</CMG><CAM>40</CAM><CPM>118</CPM><CNG>65</CNG><DMG>2</DMG>"
                                         "<DAM>2</DAM><DPM>3</DPM><DNG>4</DNG><VMG>3</VMG><VAM>25</VAM><VPM>142</VPM>"
                                         "<VNG>0</VNG>"));
    // March puts MAR in the column names: both hemispheres' temperatures and the humidity are
    // requested together.
    EXPECT_EQ(consultas.value(0), u8("DESCRICAO, SMAR, NMAR, CMAR|ZONA_CLIMATICA = 'Clima Tropical'"));
    EXPECT_EQ(consultas.value(1), u8("Count(ID) QTD|LOCAL = 'Cidade' or LOCAL = 'Qualquer' "));
    // Sent because the event die gave 2, which does not exceed the count of 2. The database picks
    // the event at random.
    EXPECT_EQ(consultas.value(2), u8("SITUACAO|LOCAL = 'Cidade' or LOCAL = 'Qualquer' order by Rand() Limit 1"));

    const QString evento = u8("Uma caravana <b>pede</b> abrigo & comida");
    // The log is plain text, so the event's tags are stripped while the ampersand stays as it is.
    // The night has no direction, since a calm wind has none to show.
    EXPECT_EQ(g.log, u8("===== Temperatura e Clima =====\rAcontecimento do Dia: Uma caravana pede abrigo & comida"
                        "\rMadrugada: 18º, Umidade: 80% Céu Coberto, Vento: Aragem 3Km Direção: Nordeste (NE)"
                        "\rManhã: 24º, Umidade: 40% Nuvens Espaças, Vento: Brisa Fraca 25Km Direção: Nordeste (NE)"
                        "\rTarde: 25º, Umidade: 100% Chuva Média, Vento: Furacão ou Tornado 142Km Direção: Leste (E)"
                        "\rNoite: 23º, Umidade: 65% Nuvens Espaças, Vento: Calmaria (sem Vento)"));
    // The event is text on the page, never markup.
    EXPECT_FALSE(g.pagina.contains(QStringLiteral("<b>pede</b>")));
    // The page keeps the event's tags as visible text, in contrast to the log, which drops them.
    EXPECT_TRUE(g.pagina.contains(QStringLiteral("&lt;b&gt;pede")));
    const QString texto = semTags(g.pagina);
    const QString inicio = u8("Clima é Tempo Data na História: 05/03/1325 Acontecimento do Dia: ") + evento
                           + u8(" Zona: Clima Tropical (Interior/Vegetação Baixa/Altitude 300m) Madrugada Temperatura: "
                                "18º Umidade Relativa do Ar: 80% Céu Coberto Vento: Aragem 3Km Direção: Nordeste (NE) "
                                "Manhã Temperatura: 24º Umidade Relativa do Ar: 40% Nuvens Espaças Vento: Brisa Fraca "
                                "25Km Direção: Nordeste (NE) Tarde Temperatura: 25º Umidade Relativa do Ar: 100% Chuva "
                                "Média Vento: Furacão ou Tornado 142Km Direção: Leste (E) Noite Temperatura: 23º Umidade "
                                "Relativa do Ar: 65% Nuvens Espaças Vento: Calmaria (sem Vento) Informações: Os dados "
                                "acima são gerados aleatoriamente");
    EXPECT_TRUE(texto.startsWith(inicio)) << texto.left(inicio.size() + 40).toStdString();
    EXPECT_TRUE(texto.contains(u8("Zona: Quente e úmido")));
    // The tide addresses are shown, never linked or loaded.
    EXPECT_FALSE(g.pagina.contains(QStringLiteral("href")));
    EXPECT_FALSE(g.pagina.contains(QStringLiteral("<img")));
    // The moon depends on the panel's date alone, so it can be compared with a direct call.
    EXPECT_EQ(g.lua.linha, Clima::Lua(p.data).linha);
}

TEST(ClimaTempo, PolarDesertInTheSouthOnANewDay)
{
    // Twelve humidity dice, four for temperature, two for direction and eleven for wind, 29 in
    // all. The afternoon rolls 100, 101 and 101, the highest faces, and still ends at humidity 0
    // in the desert.
    DadosClima d({100, 90, 5, 50, 50, 50, 100, 101, 101, 10, 1, 1, 6, 2, 1, 7, 6, 2, 1, 1, 27, 27, 6, 13, 14, 5, 76, 77, 12});
    Clima::TPainel p;
    p.zona = 4;
    // Hemisphere 1 reads the S column, so the base is -30 and not the 25 given for the north.
    p.hemisferio = 1;
    p.data = QDate(2024, 7, 20);
    p.ambiente = 0;
    p.vegetacao = 1;
    const Clima::TGeracao g = Clima::Gera(p, fontes({{"SJUL", "-30"}, {"NJUL", "25"}, {"CJUL", "10"}}), QStringLiteral("Clima"),
                            QDate(2024, 7, 20), QStringLiteral("16"));
    // The count of events is 0 in this fixture, so the script must end exactly with the wind.
    EXPECT_TRUE(d.valores.isEmpty()) << "no event roll without events";
    EXPECT_EQ(g.chave, QStringLiteral("20/07/2024_4_1"));
    // Desert: only the dawn's double 100 rains; it falls as snow, cools by 5 and adds no wind.
    EXPECT_EQ(g.registro, QStringLiteral("<AMB>0</AMB><ALT></ALT><VEG>1</VEG><TMG>-65</TMG><TAM>-44</TAM><TPM>-28</TPM>"
                                         "<TNG>-54</TNG><CMG>100</CMG><CAM>0</CAM><CPM>0</CPM><CNG>0</CNG><DMG>6</DMG>"
                                         "<DAM>8</DAM><DPM>2</DPM><DNG>2</DNG><VMG>15</VMG><VAM>27</VAM><VPM>20</VPM>"
                                         "<VNG>77</VNG>"));
    // Here "Clima" is passed as the third argument, and the log opens with the new campaign day
    // instead of the plain heading. Snow is worded without a percentage.
    EXPECT_TRUE(g.log.startsWith(u8("===== Novo Dia na Campanha: 20/07/2024 =====\rTemperatura e Clima\rMadrugada: -65º, "
                                    "Umidade: Neve Levíssima como neblina, Vento: Brisa Leve 15Km Direção: Sudoeste (SO)"
                                    "\rManhã: -44º, Umidade: 0% Sem Nuvens")))
        << g.log.toStdString();
    EXPECT_TRUE(semTags(g.pagina).contains(u8("Zona: Clima Polar (Mar/Vegetação Deserto)")));
    EXPECT_FALSE(g.pagina.contains(QStringLiteral("Acontecimento")));
}

TEST(ClimaTempo, RainAtOneHundredCoolsAndAboveItBlows)
{
    // The 18 values cover humidity, temperature and direction, so the wind dice fall back to 1.
    DadosClima d({100, 80, 1, 100, 92, 1, 1, 1, 1, 1, 1, 1, 1, 1, 8, 8, 1, 1});
    Clima::TPainel p;
    p.zona = 0;
    p.data = QDate(2024, 1, 10);
    const Clima::TGeracao g = Clima::Gera(p, fontes({{"NJAN", "20"}, {"CJAN", "10"}}), QString(), p.data, QString());
    EXPECT_EQ(Clima::LeDia(g.registro).dia.C, (std::array<int, 4>{100, 101, 4, 8}));
    // Dawn reaches exactly 100 and its wind stays at 0. The morning reaches 101 and gets a wind of
    // 6 from the same dice.
    EXPECT_EQ(Clima::LeDia(g.registro).dia.V, (std::array<int, 4>{0, 6, 0, 0}));
    EXPECT_EQ(Clima::LeDia(g.registro).dia.T, (std::array<int, 4>{5, 9, 19, 10}));
}

TEST(ClimaTempo, MountainCalmAndMissingZoneRow)
{
    // Without a script, each roll in this test gives 1.
    DadosClima d({});
    Clima::TPainel p;
    p.zona = 3;
    p.data = QDate(2024, 5, 1);
    p.ambiente = 3;
    const Clima::TGeracao g = Clima::Gera(p, fontes({}), QString(), p.data, QString());
    const Clima::TDiaGuardado dia = Clima::LeDia(g.registro);
    // The negative speed is stored as it is, not raised to 0, and the wording treats it as calm.
    EXPECT_EQ(dia.dia.V, (std::array<int, 4>{-10, -10, -10, -10}));
    EXPECT_TRUE(g.registro.contains(QStringLiteral("<VMG>-10</VMG>")));
    EXPECT_EQ(Clima::Vento(dia.dia.D[0], -10), QStringLiteral("Calmaria (sem Vento)"));
    // No row: base 15, humidity base 15, so every die at 1 gives the afternoon 15 - 1.
    EXPECT_EQ(dia.dia.T[2], 14);
    EXPECT_TRUE(g.descricao.isEmpty());
}

// Either gap returns its alert before the first roll, so the list of faces stays empty. A new
// panel has no zone chosen; 0 is a valid zone, as the second call shows.
TEST(ClimaTempo, AlertsWithoutZoneOrDateRollNothing)
{
    DadosClima d({});
    Clima::TPainel p;
    p.data = QDate(2024, 5, 1);
    EXPECT_EQ(Clima::Gera(p, fontes({}), QString(), p.data, QString()).alerta, QStringLiteral("Defina a Zona"));
    p.zona = 0;
    p.data = QDate();
    EXPECT_EQ(Clima::Gera(p, fontes({}), QString(), p.data, QString()).alerta, QStringLiteral("Defina a Data"));
    EXPECT_TRUE(d.faces.isEmpty());
}

TEST(ClimaTempo, EventComesOnlyWhenTheRollReachesTheCount)
{
    const struct {
        QString cidade;
        int qtd;
        // The die has 6 faces per event and hits when it does not exceed the count. With 3 events
        // it is a d18 that hits on 1 to 3, so the chance is 1 in 6 whatever the count.
        QList<int> dado; // the event die; empty when none is rolled
        bool evento;
        // The place comes from the code in cidade: 16 gives the road, 17 the boat and 25 the city.
        const char *local;
    } casos[] = {
        {"16", 3, {3}, true, "Estrada"}, {"17", 3, {4}, false, "Barco"},
        {"25", 1, {1}, true, "Cidade"},  {"25", 0, {}, false, "Cidade"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cidade.toStdString() + " " + std::to_string(c.qtd));
        // Twelve humidity, four temperature, two direction and eight wind rolls. With the wind
        // dice at 1, none of the periods asks for the extra third die.
        QList<int> v(26, 1); // every roll before the event, all at 1
        v << c.dado;
        DadosClima d(v);
        QStringList consultas;
        Clima::TPainel p;
        p.zona = 0;
        p.data = QDate(2024, 1, 1);
        const Clima::TGeracao g = Clima::Gera(p, fontes({}, c.qtd, QStringLiteral("Neblina densa"), &consultas), QString(), p.data,
                                c.cidade);
        EXPECT_EQ(g.evento.isEmpty(), !c.evento);
        EXPECT_EQ(d.faces.size(), 26 + c.dado.size()) << "rolls: the event die only when there are events";
        if (!c.dado.isEmpty())
            EXPECT_EQ(d.faces.last(), 6 * c.qtd);
        // The first query is the zone's, so the event count is the second. It is sent even when
        // there turn out to be no events.
        EXPECT_TRUE(consultas.value(1).contains(QStringLiteral("LOCAL = '") + QLatin1String(c.local) + QLatin1Char('\'')));
    }
}

TEST(ClimaTempo, AltitudeCorrection)
{
    // The correction starts above 140: 140 still gives 0 and 141 gives 1.
    const int casos[][2] = {{0, 0}, {140, 0}, {141, 1}, {234, 2}, {390, 2}, {3000, 19}};
    for (const auto &c : casos)
        EXPECT_EQ(Clima::CorrecaoAltitude(c[0]), c[1]) << c[0];
}

// The two rolls fix dawn and night, and morning and afternoon are filled in between on a ring of 8
// directions. From 8 to 1 is a single step, so the wind waits at 8 and then turns. From 6 to 2 it
// passes through 8, and from 5 to 2 it goes down through 4 and 3.
TEST(ClimaTempo, WindDirections)
{
    const struct { int mg, ng; std::array<int, 4> dia; } casos[] = {
        {2, 4, {2, 2, 3, 4}}, {8, 1, {8, 8, 8, 1}}, {6, 2, {6, 8, 2, 2}},
        {3, 3, {3, 3, 3, 3}}, {4, 3, {4, 3, 3, 3}}, {1, 6, {1, 7, 5, 6}}, {5, 2, {5, 4, 3, 2}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Clima::Direcoes(c.mg, c.ng), c.dia) << c.mg << "," << c.ng;
}

TEST(ClimaTempo, HumidityAndWindWordingsByBand)
{
    // Columns are humidity, wind and temperature. Below 90 humidity alone decides here, and from
    // 90 to 99 wind and temperature pick mist, dew or frost: at 95 and 6 degrees, wind 11 leaves
    // mist and 12 gives dew. From 100 on it rains, or snows below zero; at 0 degrees it is still
    // rain. Rain is shown as 100% whatever the stored value, and snow has no percentage.
    const struct { int u, v, t; const char *texto; } chuva[] = {
        {39, 0, 20, "39% Sem Nuvens"},      {40, 0, 20, "40% Nuvens Espaças"},
        {89, 0, 20, "89% Céu Coberto"},     {95, 11, 6, "95% Céu coberto - Com Neblina"},
        {95, 12, 6, "95% Céu coberto - Orvalho"}, {99, 30, 3, "99% Céu coberto - Geada"},
        {90, 5, 25, "90% Céu coberto - Orvalho"}, {100, 0, 0, "100% Chuva Fraca"},
        {106, 0, -1, "Neve Levíssima como neblina"}, {107, 0, 5, "100% Chuva Normal"},
        {120, 0, -3, "Neve Fraca"},         {121, 0, 5, "100% Chuva Forte"},
        {140, 0, 5, "100% Chuva Torrêncial"}, {150, 0, -1, "Tempestade de Neve"},
        {151, 0, 5, "100% Tempestade Fortíssima"}, {160, 0, -9, "Tempestade Forte de Neve"},
    };
    for (const auto &c : chuva)
        EXPECT_EQ(Clima::TipoChuva(c.u, c.v, c.t), u8(c.texto)) << c.u << " " << c.v << " " << c.t;
    // The rows sit on the band edges, so 11 is still "Aragem" and 12 already "Brisa Leve".
    // Directions outside 1 to 8 are held at the ends: 0 reads as north and 9 as northwest. Zero or
    // a negative speed is calm and shows no direction.
    const struct { int d, v; const char *texto; } vento[] = {
        {1, 1, "Aragem 1Km <b>Direção:</b> Norte (N)"},   {0, 11, "Aragem 11Km <b>Direção:</b> Norte (N)"},
        {2, 12, "Brisa Leve 12Km <b>Direção:</b> Nordeste (NE)"}, {3, 20, "Brisa Fraca 20Km <b>Direção:</b> Leste (E)"},
        {4, 29, "Brisa Forte 29Km <b>Direção:</b> Sudeste (SE)"}, {5, 39, "Vento Fresco 39Km <b>Direção:</b> Sul (S)"},
        {6, 50, "Vento Forte 50Km <b>Direção:</b> Sudoeste (SO)"}, {7, 62, "Ventania 62Km <b>Direção:</b> Oeste (O)"},
        {8, 75, "Ventania Forte 75Km <b>Direção:</b> Noroeste (NO)"}, {9, 89, "Tempestade 89Km <b>Direção:</b> Noroeste (NO)"},
        {10, 103, "Tempestade Violenta 103"}, {-1, 118, "Tempestade Violenta 118"},
        {1, 119, "Furacão ou Tornado 119Km <b>Direção:</b> Norte (N)"}, {3, 0, "Calmaria (sem Vento)"},
        {3, -10, "Calmaria (sem Vento)"},
    };
    for (const auto &c : vento)
        EXPECT_EQ(Clima::Vento(c.d, c.v), u8(c.texto)) << c.d << " " << c.v;
}

TEST(ClimaTempo, MoonWordings)
{
    // Walk a few years for the positions the wordings hinge on.
    bool apogeu = false, meio = false, superLua = false, perigeu = false;
    for (QDate d(2020, 1, 1); d < QDate(2024, 1, 1); d = d.addDays(1)) {
        const Clima::TLua l = Clima::Lua(d);
        ASSERT_GE(l.fase, 0);
        ASSERT_LE(l.fase, 29);
        if (l.posicao == 25) {
            apogeu = true;
            EXPECT_TRUE(l.linha.endsWith(u8(" - Distância: 400,7 mil Km - Apogeu"))) << l.linha.toStdString();
        }
        if (l.posicao == 24) {
            meio = true;
            EXPECT_TRUE(l.linha.endsWith(u8(" - Distância: 399,14 mil Km"))) << l.linha.toStdString();
        }
        // The full moon covers both ends of the cycle, phases 29 and 0. Together with one of the
        // near positions 0 to 5, it adds the super moon wording.
        if (l.posicao <= 5 && (l.fase == 0 || l.fase == 29)) {
            superLua = true;
            EXPECT_EQ(l.linha, u8("Fase da Lua: Cheia - Super Lua - Distância: ") + Clima::TextoDistancia(l.distancia)
                                   + QStringLiteral(" mil Km - Perigeu"));
        }
        if (l.posicao <= 5 && l.fase >= 8 && l.fase <= 10) {
            perigeu = true;
            EXPECT_TRUE(l.linha.startsWith(u8("Fase da Lua: Quarto Minguante - Distância: ")));
            EXPECT_TRUE(l.linha.endsWith(QStringLiteral(" mil Km - Perigeu")));
        }
    }
    EXPECT_TRUE(apogeu && meio && superLua && perigeu);
    EXPECT_EQ(Clima::Lua(QDate(1899, 12, 30)).fase, 27);
    // Three days after the date above: 27, 28, 29 and back to 0.
    EXPECT_EQ(Clima::Lua(QDate(1900, 1, 2)).fase, 0);
    // The distance is written with a decimal comma and without padding zeros.
    EXPECT_EQ(Clima::TextoDistancia(361.7), QStringLiteral("361,7"));
    EXPECT_EQ(Clima::TextoDistancia(405.38), QStringLiteral("405,38"));
}

TEST(ClimaTempo, MoonOfOldDatesMovesForwardWithTheCalendar)
{
    // Starts from the last day of the year before, so the first day of the loop already has
    // something to follow.
    int anterior = Clima::Lua(QDate(1324, 12, 31)).fase;
    int posAnterior = Clima::Lua(QDate(1324, 12, 31)).posicao;
    for (QDate d(1325, 1, 1); d.year() == 1325; d = d.addDays(1)) {
        const Clima::TLua l = Clima::Lua(d);
        ASSERT_GE(l.fase, 0);
        ASSERT_LE(l.fase, 29);
        ASSERT_GE(l.posicao, 0);
        ASSERT_LE(l.posicao, 28);
        // One day later is one phase day later, or a new cycle.
        EXPECT_TRUE(l.fase == anterior + 1 || l.fase <= 1) << d.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(l.posicao == posAnterior + 1 || l.posicao <= 1) << d.toString(Qt::ISODate).toStdString();
        anterior = l.fase;
        posAnterior = l.posicao;
    }
    EXPECT_TRUE(Clima::Lua(QDate(1325, 3, 5)).linha.startsWith(QStringLiteral("Fase da Lua: ")));
}

TEST(ClimaTempo, MonthKeyIgnoresTheMachineLocale)
{
    // The default locale is global to the program. It is kept here and put back before the last
    // check, so later tests do not run in English.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const char *meses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    // English month names would give FEB or AUG, and the zone table has no such columns.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Clima::ChaveMes(QDate(1325, m, 15)), QLatin1String(meses[m - 1]));
    DadosClima d({});
    Clima::TPainel p;
    p.zona = 0;
    p.data = QDate(2024, 2, 10);
    const Clima::TGeracao g = Clima::Gera(p, fontes({{"NFEV", "30"}}), QString(), p.data, QString());
    QLocale::setDefault(antes);
    // Every die at 1: the afternoon is the February base less 1, not the 15 of a missing month.
    EXPECT_EQ(Clima::LeDia(g.registro).dia.T[2], 29);
}

// ---- The stored days -------------------------------------------------------------------

QString ler(IniStore &s, const QString &chave) { return Uteis::MemIniOp(s, QStringLiteral("L"), Clima::Secao, chave); }

TEST(ClimasGuardados, LastDaysKeepTenAndDropTheOldestRecord)
{
    IniStore mst;
    // Saved from the oldest to the newest day, so day 1 is the one to fall out when an eleventh
    // arrives.
    for (int i = 1; i <= 10; ++i)
        Clima::GuardaDia(mst, Clima::Chave(QDate(2024, 1, i), 0, 0), QStringLiteral("<AMB>") + QString::number(i) + "</AMB>");
    // Each key is followed by a semicolon, the last one included, so the count of semicolons is
    // the count of days.
    EXPECT_EQ(ler(mst, QStringLiteral("Ultimos")).count(QLatin1Char(';')), 10);
    Clima::GuardaDia(mst, Clima::Chave(QDate(2024, 1, 11), 0, 0), QStringLiteral("<AMB>11</AMB>"));
    const QString ultimos = ler(mst, QStringLiteral("Ultimos"));
    // The newest day goes to the front and the list is cut at the tenth. The record of the day
    // that falls out is deleted with it, as the check for 01/01 shows.
    EXPECT_TRUE(ultimos.startsWith(QStringLiteral("11/01/2024_0_0;10/01/2024_0_0;")));
    EXPECT_TRUE(ultimos.endsWith(QStringLiteral("02/01/2024_0_0;")));
    EXPECT_EQ(ultimos.count(QLatin1Char(';')), 10);
    EXPECT_TRUE(ler(mst, QStringLiteral("01/01/2024_0_0")).isEmpty());
    EXPECT_EQ(ler(mst, QStringLiteral("02/01/2024_0_0")), QStringLiteral("<AMB>2</AMB>"));

    // The same day again keeps its place and takes the new record.
    Clima::GuardaDia(mst, Clima::Chave(QDate(2024, 1, 5), 0, 0), QStringLiteral("<AMB>99</AMB>"));
    // Saving a listed day again does not move it to the front, so neither the order nor the tenth
    // place changes.
    EXPECT_EQ(ler(mst, QStringLiteral("Ultimos")), ultimos);
    EXPECT_EQ(ler(mst, QStringLiteral("05/01/2024_0_0")), QStringLiteral("<AMB>99</AMB>"));

    // Both hemispheres of one day are two records.
    Clima::GuardaDia(mst, Clima::Chave(QDate(2024, 2, 1), 0, 0), QStringLiteral("<AMB>0</AMB>"));
    // The key ends in the hemisphere, so this save adds a second record instead of replacing the
    // first.
    Clima::GuardaDia(mst, Clima::Chave(QDate(2024, 2, 1), 0, 1), QStringLiteral("<AMB>1</AMB>"));
    EXPECT_TRUE(ler(mst, QStringLiteral("Ultimos")).startsWith(QStringLiteral("01/02/2024_0_1;01/02/2024_0_0;")));
    EXPECT_EQ(ler(mst, QStringLiteral("01/02/2024_0_1")), QStringLiteral("<AMB>1</AMB>"));

    // The separator is 98 dashes and stays last.
    EXPECT_EQ(ler(mst, QStringLiteral("--")), QString(98, QLatin1Char('-')));
    // Reads the section's key names. The separator must still be last after all the saves above,
    // so new records have to go in before it.
    EXPECT_EQ(Uteis::MemIniOp(mst, QStringLiteral("R"), Clima::Secao, QString()).split(QLatin1Char(';')).last(),
              QStringLiteral("--"));
}

TEST(ClimasGuardados, AnEmptyEditReopensAsZeros)
{
    // Sixteen texts: four measures for four periods.
    const QString r = Clima::Registro(0, QString(), 0, QStringList(16, QString()));
    EXPECT_TRUE(r.contains(QStringLiteral("<TMG></TMG>")));
    const Clima::TDiaGuardado dia = Clima::LeDia(r);
    // The texts come back exactly as typed, empty ones included, beside the numbers that read them
    // as 0. An edit box can therefore stay blank while the page shows 0.
    EXPECT_EQ(dia.textos, QStringList(16, QString()));
    Clima::TPainel p;
    p.zona = 2;
    p.data = QDate(2024, 6, 1);
    const QString texto = semTags(Clima::PaginaGuardada(p, dia));
    EXPECT_TRUE(texto.startsWith(u8("Clima é Tempo Data na História: 01/06/2024 Zona: Clima Subtropical "
                                    "(Mar/Vegetação Baixa) Madrugada Temperatura: 0º Umidade Relativa do Ar: 0% Sem "
                                    "Nuvens Vento: Calmaria (sem Vento) Manhã")))
        << texto.left(300).toStdString();
    // The note that the data was generated at random belongs to a fresh generation and is absent
    // from a reopened day.
    EXPECT_FALSE(texto.contains(u8("Informações: Os dados")));
    // Typed text that is not a whole number reads as 0.
    EXPECT_EQ(Clima::LeDia(QStringLiteral("<TMG>quente</TMG><VNG> 12 </VNG>")).dia.T[0], 0);
    // Spaces around a number are accepted. VNG is the last of the four wind values, so it lands at
    // index 3.
    EXPECT_EQ(Clima::LeDia(QStringLiteral("<TMG>quente</TMG><VNG> 12 </VNG>")).dia.V[3], 12);
}

TEST(ClimasGuardados, PrefillFromTheLastDayAndTheCurrentCity)
{
    IniStore mst;
    const QDate campanha(2024, 3, 1), hoje(2026, 12, 14);
    // With no stored day the campaign date is offered and the zone stays unset, which is different
    // from zone 0.
    EXPECT_EQ(Clima::Preenche(mst, QString(), campanha, hoje).data, campanha);
    EXPECT_FALSE(Clima::Preenche(mst, QString(), campanha, hoje).zona.has_value());
    // Date, zone 3 and hemisphere 1 are read from the key, while environment, altitude and
    // vegetation come from the record.
    Clima::GuardaDia(mst, QStringLiteral("28/02/2024_3_1"), QStringLiteral("<AMB>1</AMB><ALT>250</ALT><VEG>2</VEG>"));
    const Clima::TPreenchimento p = Clima::Preenche(mst, QString(), campanha, hoje);
    EXPECT_EQ(p.data, QDate(2024, 2, 28));
    EXPECT_EQ(p.zona, 3);
    EXPECT_EQ(p.hemisferio, 1);
    EXPECT_EQ(p.ambiente, 1);
    EXPECT_EQ(p.vegetacao, 2);
    EXPECT_EQ(p.altitude, QStringLiteral("250"));
    EXPECT_EQ(Clima::Preenche(mst, QStringLiteral("Clima"), campanha, hoje).data, campanha) << "a new day shows the campaign date";
    // Puts a key in the list that cannot be read. The date then falls back to today, not to the
    // campaign date, and the zone becomes 0 instead of staying unset.
    Uteis::MemIniOp(mst, QStringLiteral("G"), Clima::Secao, QStringLiteral("Ultimos"), QStringLiteral("xx/yy_a_b;"));
    EXPECT_EQ(Clima::Preenche(mst, QString(), campanha, hoje).data, hoje);
    EXPECT_EQ(Clima::Preenche(mst, QString(), campanha, hoje).zona, 0);

    // A city is pending while its record says NEW = S. Without a record there is nothing to apply.
    EXPECT_FALSE(Clima::CidadePendente(mst).has_value());
    Uteis::MemIniOp(mst, QStringLiteral("G"), Clima::Secao, QStringLiteral("CitAtual"),
                    u8("<CIT>Porto Névoa</CIT><NEW>S</NEW><ALT>40</ALT><ZON>2</ZON><HEM>1</HEM><AMB>1</AMB><VEG>3</VEG>"));
    const auto c = Clima::CidadePendente(mst);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->cidade, u8("Porto Névoa"));
    EXPECT_EQ(c->zona, 2);
    EXPECT_EQ(c->hemisferio, 1);
    EXPECT_EQ(c->ambiente, 1);
    EXPECT_EQ(c->vegetacao, 3);
    EXPECT_EQ(c->altitude, QStringLiteral("40"));
    // Changes the flag to N, so the same city is not offered a second time.
    Clima::CidadeAplicada(mst);
    EXPECT_FALSE(Clima::CidadePendente(mst).has_value());
    EXPECT_TRUE(ler(mst, QStringLiteral("CitAtual")).contains(QStringLiteral("<NEW>N</NEW>")));
    EXPECT_EQ(ler(mst, QStringLiteral("--")), QString(98, QLatin1Char('-')));
}

// The digits are what counts: the point in "1.200 m" and the minus in "-40" are dropped. "km" in
// either case multiplies by 1000, so "3km" gives 3000. Text without digits gives an empty
// altitude, not 0.
TEST(ClimasGuardados, AltitudeBoxAndDateExit)
{
    const char *casos[][2] = {{"3km", "3000"}, {"2 KM", "2000"}, {"1.200 m", "1200"}, {"abc", ""}, {"", ""},
                              {"850", "850"},  {"-40", "40"}};
    for (const auto &c : casos)
        EXPECT_EQ(Clima::Altitude(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
    const QDate campanha(2024, 3, 10);
    // A day before the campaign date is refused, the same day passes silently, and a later one
    // leads to a question.
    EXPECT_EQ(Clima::SaidaData(QDate(2024, 3, 9), campanha), Clima::TData::Erro);
    EXPECT_EQ(Clima::SaidaData(campanha, campanha), Clima::TData::Nada);
    EXPECT_EQ(Clima::SaidaData(QDate(2024, 3, 11), campanha), Clima::TData::Pergunta);
    EXPECT_TRUE(Clima::ErroDataAnterior().startsWith(u8("## ATENÇÃO ##\rEssa data é menor")));
}

}

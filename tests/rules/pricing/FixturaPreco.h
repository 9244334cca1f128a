/*
 * Builds a rules database afresh for each test, so that pricing tests can state exact results.
 * SetUp loads the schema, inserts the item, material, ability and spell rows, then generates the
 * spell circles by class and level, and clears the rules caches last. Tests price through dados,
 * and a derived fixture can add rows with sql() once this SetUp has succeeded. The caches outlive
 * a single test, so they are cleared again in TearDown.
 */
#pragma once
// A scratch rules database with a few SRD rows for item pricing: two weapons, arrows,
// two armours, a shield, four materials, two abilities of each kind, five spells on their
// class lists, the spellcasting classes' spell circles and Empower Spell. Mithral and
// adamantine carry their surcharge less the masterwork cost the calculators add.

#include "BancoMemoria.h"
#include "DadosPrecoBanco.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class FixturaPreco : public ::testing::Test {
protected:
    // Declared before dados, so it is built first and destroyed last. The data source is
    // constructed without a handle to it, which makes this database's lifetime the fixture's
    // concern.
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    Preco::TDadosPrecoBanco dados;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A failed assertion leaves this function alone; a derived SetUp has to ask
        // HasFatalFailure() before it goes on.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        sql(schema.readAll());
        // Prices in the tests follow from these rows. A material lists its surcharge by kind of
        // item: FX is a fixed sum, so an adamantine longsword is 15 + 300 + 2700 = 3015; X2
        // doubles the base price, so cold iron adds 15 to the same sword; KG goes by weight, so
        // darkwood at KG20 adds 40 to a 2 kg staff.
        sql(R"(
insert into item (ID, ITEM, CLASSIFICACAO, VALOR, PESO, ID_FON, ESPACO, TAMANHO, BASE, CATEGORIA, QTDD, DANO, MAGICO) values
  (72, 'Espada Longa', 'Arma', 15, 2, 1, 'Off', 'Médio', 'CC', 'Uma Mão', '1', 'd8', 0),
  (84, 'Machado Grande', 'Arma', 20, 6, 1, 'Off', 'Médio', 'CC', 'Duas Mãos', '1', 'd12', 0),
  (94, 'Flechas (20)', 'Munição', 1, 1.5, 1, 'Off', 'Médio', NULL, 'Munição', NULL, NULL, 0),
  (119, 'Camisão de Cota de Malha', 'Armadura Leve', 100, 12.5, 1, 'Corpo', 'Médio', NULL, NULL, NULL, NULL, 0),
  (127, 'Armadura de Batalha', 'Armadura Pesada', 1500, 25, 1, 'Corpo', 'Médio', NULL, NULL, NULL, NULL, 0),
  (132, 'Escudo Pesado de Aço', 'Escudo', 20, 7.5, 1, 'Off', 'Médio', NULL, NULL, NULL, NULL, 0);
insert into materiais (ID, NOME, EQUIPAMENTO, PRECO, RENOMEAR, PESO, ID_FON, BENEFICIOS) values
  (1, 'Adamante', 'ARM,ARD,MUN', 'ARM>FX,2700|ARDL>FX,4850|ARDM>FX,9850|ARDP>FX,14850|MUN>FX,54|', 'de Adamante', NULL, 1,
   '<ARDL><RD>1/-|;<ARDM><RD>2/-|;<ARDP><RD>3/-|;'),
  (2, 'Madeira Negra', 'ARM,ESC', 'ALL>KG20|', 'de Madeira Negra', '/2', 1, NULL),
  (3, 'Ferro-Frio', 'ARM', 'ARM>X2|', 'de Ferro-Frio', NULL, 1, NULL),
  (5, 'Mitral', 'ARD,ESC,ARM', 'ARDL>FX,850|ARDM>FX,3850|ARDP>FX,8850|ESC>FX,850|ALL>KG1000|', 'de Mitral', '/2', 1, NULL);
insert into habilidades (ID, HABILIDADE, TIPO, BONUS, CUSTO, RENOMEAR, ID_FON) values
  (9, 'Explosão Flamejante', 'Arma CC', 2, NULL, 'da Explosão Flamejante', 1),
  (35, 'Explosão Flamejante', 'Arma AD', 2, NULL, 'da Explosão Flamejante', 1),
  (47, 'Fortificação Leve', 'Armadura', 1, NULL, 'de Fortificação Leve', 1),
  (76, 'Fortificação Leve', 'Escudo', 1, NULL, 'de Fortificação Leve', 1);
insert into magias (ID, MAGIA, CUSTO_PO, COMP_XP, DUR_DESC, DUR_NUM, ID_FON) values
  (144, 'Força do Touro', NULL, NULL, '1 min/nível', '1', 1),
  (200, 'Curar Ferimentos Leves', NULL, NULL, 'Instantânea', NULL, 1),
  (243, 'Disfarçar-se', NULL, NULL, '10 min/nível', '10', 1),
  (296, 'Bola de Fogo', NULL, NULL, 'Instantânea', NULL, 1),
  (608, 'Pele Rochosa', '250 PO', NULL, '10 min/nível', '10', 1);
insert into classe (ID, CLASSE, ABREV) values
  (2, 'Bardo', 'Brd'), (3, 'Clérigo', 'Clr'), (4, 'Druida', 'Drd'), (5, 'Feiticeiro', 'Fet'), (8, 'Mago', 'Mag'),
  (10, 'Paladino', 'Pal'), (11, 'Ranger', 'Rgr');
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values
  (144, 3, NULL, 2), (144, 4, NULL, 2), (144, 10, NULL, 2), (144, 5, NULL, 2), (144, NULL, 9, 2),
  (200, 2, NULL, 1), (200, 3, NULL, 1), (200, 4, NULL, 1), (200, 10, NULL, 1), (200, 11, NULL, 2), (200, NULL, 7, 1),
  (243, 2, NULL, 1), (243, 5, NULL, 1),
  (296, 5, NULL, 3), (296, NULL, 4, 3),
  (608, 4, NULL, 5), (608, 5, NULL, 4), (608, NULL, 5, 6);
insert into talento (ID, TALENTO, TIPO, BENEFICIOS, ID_FON) values
  (332, 'Potencializar Magia', 'Metamágico', '<BC>|<ENM>2|', 1);
insert into bonus (ID, BONUS, ABREV) values
  (0, 'Sem Tipo', 'CUM'), (2, 'Melhoria de Escudo', 'ESM'), (3, 'Armadura', 'ARD'), (4, 'Natural Melhoria', 'NTM'),
  (26, 'Melhoria', 'MEL'), (43, 'Natural', 'NAT');
)");
        // Spell circles by class level (MD0..MD9), as the SRD's tables open them.
        QString niveis;
        // Gives the class level at which a circle opens; 99 lies beyond the 20 levels filled in
        // below and means not at all. Circle 3 opens at level 5 for class 8 and at level 6 for
        // class 5.
        const auto circulo = [](int classe, int c) -> int {
            switch (classe) {
            case 3: case 4: case 8: // clerics, druids, wizards
                return c == 0 ? 1 : 2 * c - 1;
            case 5: // sorcerers
                return c <= 1 ? 1 : 2 * c;
            case 2: { // bards
                // Indexed by circle: the bard's circle 2 opens at level 4, and there is no circle
                // above 6.
                static const int b[] = {1, 2, 4, 7, 10, 13, 16};
                return c <= 6 ? b[c] : 99;
            }
            default: { // paladins and rangers
                // Circle 0 is 99 because these classes have no cantrips; circle 1 opens at level
                // 4.
                static const int p[] = {99, 4, 8, 11, 14};
                return c <= 4 ? p[c] : 99;
            }
            }
        };
        // These ids must match the classe rows above. A class added there without a case in
        // circulo would get the paladin's progression.
        for (int classe : {2, 3, 4, 5, 8, 10, 11})
            for (int nivel = 1; nivel <= 20; ++nivel) {
                QStringList md;
                for (int c = 0; c <= 9; ++c)
                    md << (nivel >= circulo(classe, c) ? QStringLiteral("1") : QStringLiteral("NULL"));
                niveis += QStringLiteral("insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, MD3, MD4, MD5, MD6, MD7, MD8, MD9) "
                                         "values (%1, %2, %3);\n")
                              .arg(classe)
                              .arg(nivel)
                              .arg(md.join(u','));
            }
        banco->ExecDD(niveis);
        // Cleared after the last insert, so that nothing remembered from an earlier database
        // answers for this one.
        Uteis::LimpaCachesRegras();
    }
    void TearDown() override { Uteis::LimpaCachesRegras(); }

    void sql(const QByteArray &texto) { banco->ExecDD(QString::fromUtf8(texto)); }
};

-- Creature rows mended against their printed stat blocks, written by hand after the imported
-- rows and the generated creature files.
--
-- Each row names the creature its id must hold; a different name stops the build through the
-- CHECK of the temporary table, rather than writing onto another creature.

-- Lycanthropes: the humanoid's class levels and the animal's hit dice, each with its own
-- progressions. The row keeps the animal's dice and saves as its racial ones and the
-- humanoid's levels as its class, so the builder adds the two sets as it does for any
-- creature with class levels.
CREATE TEMP TABLE licantropo (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),
  QTD_DV INTEGER NOT NULL, DV TEXT NOT NULL, ID_CLA INTEGER NOT NULL, NIV_CLA INTEGER NOT NULL,
  FORTITUDE INTEGER NOT NULL, REFLEXOS INTEGER NOT NULL, VONTADE INTEGER NOT NULL);
INSERT INTO licantropo (ID, NOME, QTD_DV, DV, ID_CLA, NIV_CLA, FORTITUDE, REFLEXOS, VONTADE) VALUES
  -- brown bear, 6 hit dice; 1st-level warrior
  (398, 'Homem-Urso, Forma Humana', 6, 'd8', 18, 1, 12, 12, 6),
  (399, 'Homem-Urso, Forma de Urso', 6, 'd8', 18, 1, 12, 12, 6),
  (400, 'Homem-Urso, Forma Híbrida', 6, 'd8', 18, 1, 12, 12, 6),
  -- boar, 3 hit dice
  (401, 'Homem-Javali, Forma Humana', 3, 'd8', 18, 1, 12, 12, 6),
  (402, 'Homem-Javali, Forma de Javali', 3, 'd8', 18, 1, 12, 12, 6),
  (403, 'Homem-Javali, Forma Híbrida', 3, 'd8', 18, 1, 12, 12, 6),
  -- dire rat, 1 hit die (a dire animal: good Will too)
  (404, 'Homem-Rato, Forma Humana', 1, 'd8', 18, 1, 12, 12, 12),
  (405, 'Homem-Rato, Forma de Rato Atroz', 1, 'd8', 18, 1, 12, 12, 12),
  (406, 'Homem-Rato, Forma Híbrida', 1, 'd8', 18, 1, 12, 12, 12),
  -- tiger, 6 hit dice
  (407, 'Homem-Tigre, Forma Humana', 6, 'd8', 18, 1, 12, 12, 6),
  (408, 'Homem-Tigre, Forma de Tigre', 6, 'd8', 18, 1, 12, 12, 6),
  (409, 'Homem-Tigre, Forma Híbrida', 6, 'd8', 18, 1, 12, 12, 6),
  -- wolf, 2 hit dice
  (410, 'Lobisomem, Forma Humana', 2, 'd8', 18, 1, 12, 12, 6),
  (411, 'Lobisomem, Forma de Lobo', 2, 'd8', 18, 1, 12, 12, 6),
  (412, 'Lobisomem, Forma Híbrida', 2, 'd8', 18, 1, 12, 12, 6),
  -- dire wolf, 6 hit dice; 10th-level fighter
  (413, 'Lorde Lobisomem, Forma Humana', 6, 'd8', 6, 10, 12, 12, 12),
  (414, 'Lorde Lobisomem, Forma de Lobo Atroz', 6, 'd8', 6, 10, 12, 12, 12),
  (415, 'Lorde Lobisomem, Forma Híbrida', 6, 'd8', 6, 10, 12, 12, 12),
  -- dire boar, 7 hit dice (a dire animal: good Will too); the hill giant's 12 racial dice as
  -- the giant's racial class, with their own progressions
  (416, 'Gigante das Colinas Javali-Atroz, Forma de Gigante', 7, 'd8', 72, 12, 12, 12, 12),
  (417, 'Gigante das Colinas Javali-Atroz, Forma de Javali Atroz', 7, 'd8', 72, 12, 12, 12, 12),
  (418, 'Gigante das Colinas Javali-Atroz, Forma Híbrida', 7, 'd8', 72, 12, 12, 12, 12);
UPDATE licantropo SET ACHOU = (SELECT count(*) FROM monstro m WHERE m.ID = licantropo.ID AND m.MONSTRO = licantropo.NOME);
UPDATE monstro SET
  QTD_DV = (SELECT l.QTD_DV FROM licantropo l WHERE l.ID = monstro.ID),
  DV = (SELECT l.DV FROM licantropo l WHERE l.ID = monstro.ID),
  ID_CLA = (SELECT l.ID_CLA FROM licantropo l WHERE l.ID = monstro.ID),
  NIV_CLA = (SELECT l.NIV_CLA FROM licantropo l WHERE l.ID = monstro.ID),
  FORTITUDE = (SELECT l.FORTITUDE FROM licantropo l WHERE l.ID = monstro.ID),
  REFLEXOS = (SELECT l.REFLEXOS FROM licantropo l WHERE l.ID = monstro.ID),
  VONTADE = (SELECT l.VONTADE FROM licantropo l WHERE l.ID = monstro.ID)
WHERE ID IN (SELECT ID FROM licantropo);
DROP TABLE licantropo;

-- A lycanthrope's animal and hybrid forms print "same as human form" for their feats: each
-- takes the human form's feat rows. There Weapon Focus (bite) names its weapon as the
-- builder looks it up (the human forms have no bite); a weapon feat that names a weapon the
-- form does not wield (the dire wolf's bastard sword) stays with the forms that wield it.
CREATE TEMP TABLE forma_talentos (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, HUMANA INTEGER NOT NULL, NOME_HUMANA TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO forma_talentos (ID, NOME, HUMANA, NOME_HUMANA) VALUES
  (399, 'Homem-Urso, Forma de Urso', 398, 'Homem-Urso, Forma Humana'),
  (400, 'Homem-Urso, Forma Híbrida', 398, 'Homem-Urso, Forma Humana'),
  (402, 'Homem-Javali, Forma de Javali', 401, 'Homem-Javali, Forma Humana'),
  (403, 'Homem-Javali, Forma Híbrida', 401, 'Homem-Javali, Forma Humana'),
  (405, 'Homem-Rato, Forma de Rato Atroz', 404, 'Homem-Rato, Forma Humana'),
  (406, 'Homem-Rato, Forma Híbrida', 404, 'Homem-Rato, Forma Humana'),
  (408, 'Homem-Tigre, Forma de Tigre', 407, 'Homem-Tigre, Forma Humana'),
  (409, 'Homem-Tigre, Forma Híbrida', 407, 'Homem-Tigre, Forma Humana'),
  (411, 'Lobisomem, Forma de Lobo', 410, 'Lobisomem, Forma Humana'),
  (412, 'Lobisomem, Forma Híbrida', 410, 'Lobisomem, Forma Humana'),
  (414, 'Lorde Lobisomem, Forma de Lobo Atroz', 413, 'Lorde Lobisomem, Forma Humana'),
  (415, 'Lorde Lobisomem, Forma Híbrida', 413, 'Lorde Lobisomem, Forma Humana'),
  (417, 'Gigante das Colinas Javali-Atroz, Forma de Javali Atroz', 416, 'Gigante das Colinas Javali-Atroz, Forma de Gigante'),
  (418, 'Gigante das Colinas Javali-Atroz, Forma Híbrida', 416, 'Gigante das Colinas Javali-Atroz, Forma de Gigante');
UPDATE forma_talentos SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = forma_talentos.ID AND m.MONSTRO = forma_talentos.NOME) *
  (SELECT count(*) FROM monstro m WHERE m.ID = forma_talentos.HUMANA AND m.MONSTRO = forma_talentos.NOME_HUMANA);
INSERT INTO monstro_tal (ID_MON, ID_MOD, ID_TAL, TIPO)
SELECT f.ID, t.ID_MOD, t.ID_TAL, t.TIPO
FROM forma_talentos f JOIN monstro_tal t ON t.ID_MON = f.HUMANA
WHERE NOT EXISTS (SELECT 1 FROM monstro_tal o WHERE o.ID_MON = f.ID)
  AND NOT (t.ID_TAL IN (319, 178) AND coalesce(t.TIPO, '') NOT IN ('', '<A>')
           AND NOT EXISTS (SELECT 1 FROM monstro_atq a JOIN item i ON i.ID = a.ID_ARM
                           WHERE a.ID_MON = f.ID AND i.ITEM = t.TIPO))
ORDER BY f.ID, t.ID;
UPDATE monstro_tal SET TIPO = 'Mordida'
WHERE ID_MON IN (411, 412, 414, 415) AND ID_TAL = 319 AND coalesce(TIPO, '') = '';
DROP TABLE forma_talentos;

-- A humanoid with class levels opens without racial dice in the pane, so its feat slots come
-- from its levels and bonus feats alone: the bonus feats go first, where a slot always holds
-- them (the weretiger's Iron Will, the wererat's Weapon Finesse were left past the last slot).
-- The werebear keeps its order, which holds Multiattack and Iron Will within its slots.
CREATE TEMP TABLE talento_ordem AS
SELECT t.ID_MON, t.ID_MOD, t.ID_TAL, t.TIPO,
       (CASE WHEN trim(coalesce(t.TIPO, '')) = '<A>' THEN 0 ELSE 1 END) AS GRUPO, t.ID AS ANTIGO
FROM monstro_tal t WHERE t.ID_MON BETWEEN 404 AND 409;
DELETE FROM monstro_tal WHERE ID_MON BETWEEN 404 AND 409;
INSERT INTO monstro_tal (ID_MON, ID_MOD, ID_TAL, TIPO)
SELECT ID_MON, ID_MOD, ID_TAL, TIPO FROM talento_ordem ORDER BY ID_MON, GRUPO, ANTIGO;
DROP TABLE talento_ordem;

-- Improved Natural Armor gives its +1 as the feat's own benefit: the natural armour column
-- holds the creature's natural armour without it (the printed figure counts it).
CREATE TEMP TABLE natural_sem_talento (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO natural_sem_talento (ID, NOME) VALUES
  (413, 'Lorde Lobisomem, Forma Humana'),
  (414, 'Lorde Lobisomem, Forma de Lobo Atroz'),
  (415, 'Lorde Lobisomem, Forma Híbrida'),
  (567, 'Troll Caçador, Ranger de 6º Nível');
UPDATE natural_sem_talento SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = natural_sem_talento.ID AND m.MONSTRO = natural_sem_talento.NOME
     AND EXISTS (SELECT 1 FROM monstro_tal t WHERE t.ID_MON = m.ID AND t.ID_TAL = 328));
UPDATE monstro SET CA_MATURAL = CA_MATURAL - 1 WHERE ID IN (SELECT ID FROM natural_sem_talento);
DROP TABLE natural_sem_talento;

-- Armour-class bonuses of a kind of their own (CA_BON, its kind in CA_OUT): the epic
-- creatures' insight bonus, the mithral golem's haste, the flesh colossus's profane bonus and
-- the blue's inertial armour. The builder reads the kinds it has a bonus type for.
CREATE TEMP TABLE ca_bonus (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),
  CA_BON INTEGER NOT NULL, CA_OUT TEXT NOT NULL);
INSERT INTO ca_bonus (ID, NOME, CA_BON, CA_OUT) VALUES
  (627, 'Hecatoncheires', 20, 'Intuição'),
  (630, 'Phane', 23, 'Intuição'),
  (636, 'Colosso de Carne', 20, 'Profano'),
  (638, 'Semilich', 21, 'Intuição'),
  (648, 'Orbe Tagarela', 12, 'Intuição'),
  (649, 'Melancolia', 12, 'Intuição'),
  (650, 'Golem de Mitral', 4, 'Velocidade'),
  (654, 'Caçador Grisalho', 15, 'Intuição'),
  (656, 'Hunefer', 10, 'Intuição'),
  (660, 'Leshay', 20, 'Intuição'),
  (664, 'Neh-Thalggu (Colecionador de Cérebros)', 20, 'Intuição'),
  (668, 'Sombra do Vazio', 20, 'Intuição'),
  (669, 'Forma de Fogo', 20, 'Intuição'),
  (672, 'Tayellah', 15, 'Intuição'),
  (674, 'Titã Ancião', 24, 'Intuição'),
  (680, 'Verme que Caminha', 20, 'Intuição');
UPDATE ca_bonus SET ACHOU = (SELECT count(*) FROM monstro m WHERE m.ID = ca_bonus.ID AND m.MONSTRO = ca_bonus.NOME);
UPDATE monstro SET
  CA_BON = (SELECT b.CA_BON FROM ca_bonus b WHERE b.ID = monstro.ID),
  CA_OUT = (SELECT b.CA_OUT FROM ca_bonus b WHERE b.ID = monstro.ID)
WHERE ID IN (SELECT ID FROM ca_bonus);
DROP TABLE ca_bonus;

-- Worn armour and protective items the stat block names and the creature's items left out:
-- the hecatoncheires's +5 half-plate; the rings of protection of the barbarian ogre, the
-- harpy archer and the golden protector, and the bracers of armour of the golden protector
-- and the celestial charger (the item's bonus in BONUS, as the armour's enhancement is); the
-- cloaks of resistance of the harpy archer, the mummy lord and the werewolf lord (worn in
-- human form), the night hag's heartstone and the harpy archer's lesser bracers of archery
-- (their bonus is the item's own benefit).
CREATE TEMP TABLE item_vestido (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ID_ITEM INTEGER NOT NULL, ITEM TEXT NOT NULL, BONUS INTEGER NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO item_vestido (ID_MON, NOME, ID_ITEM, ITEM, BONUS) VALUES
  (627, 'Hecatoncheires', 126, 'Meia-Armadura', 5),
  (450, 'Ogro, Bárbaro de 4º Nível', 465, 'Anel de Proteção +1', 1),
  (343, 'Harpia Arqueira, Guerreiro de 7º Nível', 465, 'Anel de Proteção +1', 1),
  (393, 'Protetor Dourado (Lammasu Meio-Dragão Celestial)', 465, 'Anel de Proteção +1', 1),
  (393, 'Protetor Dourado (Lammasu Meio-Dragão Celestial)', 1441, 'Braçadeiras da Armadura +2', 2),
  (569, 'Corcel Celestial, Clérigo de 7º Nível', 1444, 'Braçadeiras da Armadura +5', 5),
  (343, 'Harpia Arqueira, Guerreiro de 7º Nível', 1475, 'Manto da Resistência +2', 0),
  (437, 'Senhor das Múmias, Clérigo de 10º Nível', 1475, 'Manto da Resistência +2', 0),
  (442, 'Bruxa da Noite', 1744, 'Periapto da Bruxa da Noite (Pedra-Coração)', 0),
  (413, 'Lorde Lobisomem, Forma Humana', 1475, 'Manto da Resistência +2', 0),
  (343, 'Harpia Arqueira, Guerreiro de 7º Nível', 1439, 'Braçadeiras do Arqueiro Menores', 0);
UPDATE item_vestido SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = item_vestido.ID_MON AND m.MONSTRO = item_vestido.NOME) *
  (SELECT count(*) FROM item i WHERE i.ID = item_vestido.ID_ITEM AND i.ITEM = item_vestido.ITEM);
INSERT INTO monstro_item (ID_ITEM, QTD, ID_MON, BONUS)
SELECT v.ID_ITEM, 1, v.ID_MON, v.BONUS FROM item_vestido v
WHERE NOT EXISTS (SELECT 1 FROM monstro_item o WHERE o.ID_MON = v.ID_MON AND o.ID_ITEM = v.ID_ITEM);
DROP TABLE item_vestido;

-- Attack rows as the stat block uses them: a weapon thrown or swung once in the full attack
-- (the ettin's javelins, the minotaur zombie's greataxe: a zombie has single actions; the
-- javelins of the barbarian ogre, the titan and the troll hunter; the marilith's five other
-- longswords; the chain devil's and the zelekhut's chains; the hecatoncheires's hundred
-- greatswords and the flesh colossus's club) does not follow the base attack;
-- the satyr's dagger is the secondary attack beside its head butt; the retriever's eye ray and
-- the anaxim's electricity ray are no natural weapons and take no secondary attack's penalty.
CREATE TEMP TABLE ataque_uso (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ARM INTEGER NOT NULL,
  BASE TEXT NOT NULL, USA_BBA TEXT, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO ataque_uso (ID_MON, NOME, ORD, ID_ARM, BASE, USA_BBA) VALUES
  (299, 'Ettin', 1, 57, '1', NULL),
  (590, 'Zumbi Minotauro', 0, 84, '1', NULL),
  (480, 'Sátiro', 1, 41, '2', '1'),
  (450, 'Ogro, Bárbaro de 4º Nível', 1, 57, '1', NULL),
  (559, 'Titã', 1, 57, '1', NULL),
  (567, 'Troll Caçador, Ranger de 6º Nível', 5, 57, '1', NULL),
  (93, 'Marilith', 1, 72, '1', NULL),
  (109, 'Diabo das Correntes (Kyton)', 0, 104, '1', NULL),
  (359, 'Zelekhut', 0, 104, '1', NULL),
  (627, 'Hecatoncheires', 0, 87, '1', NULL),
  (636, 'Colosso de Carne', 0, 46, '1', NULL),
  (96, 'Recuperador', 2, 391, '1', NULL),
  (623, 'Anaxim', 3, 391, '1', NULL);
UPDATE ataque_uso SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = ataque_uso.ID_MON AND m.MONSTRO = ataque_uso.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = ataque_uso.ID_MON AND a.ORD = ataque_uso.ORD
     AND a.ID_ARM = ataque_uso.ID_ARM);
UPDATE monstro_atq SET
  BASE = (SELECT u.BASE FROM ataque_uso u WHERE u.ID_MON = monstro_atq.ID_MON AND u.ORD = monstro_atq.ORD),
  USA_BBA = (SELECT u.USA_BBA FROM ataque_uso u WHERE u.ID_MON = monstro_atq.ID_MON AND u.ORD = monstro_atq.ORD)
WHERE EXISTS (SELECT 1 FROM ataque_uso u WHERE u.ID_MON = monstro_atq.ID_MON AND u.ORD = monstro_atq.ORD
                AND u.ID_ARM = monstro_atq.ID_ARM);
DROP TABLE ataque_uso;

-- The Strength a weapon row adds, as the stat block deals it, and an enhancement of its own:
-- the werewolf lord's +2 bastard sword is swung in one hand (its printed damage counts Weapon
-- Specialization, which made it look two-handed); the unicorn's and the celestial charger's
-- horn strikes as a +3 magic weapon with the Strength of a primary attack; the bugbear
-- zombie's javelin is thrown with its whole Strength.
CREATE TEMP TABLE ataque_forca (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ARM INTEGER NOT NULL,
  XFOR REAL NOT NULL, MAGICO TEXT, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO ataque_forca (ID_MON, NOME, ORD, ID_ARM, XFOR, MAGICO) VALUES
  (413, 'Lorde Lobisomem, Forma Humana', 0, 101, 1.0, NULL),
  (568, 'Unicórnio', 0, 356, 1.0, '3'),
  (569, 'Corcel Celestial, Clérigo de 7º Nível', 0, 356, 1.0, '3'),
  (588, 'Zumbi Bugbear', 2, 57, 1.0, NULL);
UPDATE ataque_forca SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = ataque_forca.ID_MON AND m.MONSTRO = ataque_forca.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = ataque_forca.ID_MON AND a.ORD = ataque_forca.ORD
     AND a.ID_ARM = ataque_forca.ID_ARM);
UPDATE monstro_atq SET
  XFOR = (SELECT f.XFOR FROM ataque_forca f WHERE f.ID_MON = monstro_atq.ID_MON AND f.ORD = monstro_atq.ORD),
  MAGICO = coalesce((SELECT f.MAGICO FROM ataque_forca f WHERE f.ID_MON = monstro_atq.ID_MON AND f.ORD = monstro_atq.ORD),
                    MAGICO)
WHERE EXISTS (SELECT 1 FROM ataque_forca f WHERE f.ID_MON = monstro_atq.ID_MON AND f.ORD = monstro_atq.ORD
                AND f.ID_ARM = monstro_atq.ID_ARM);
DROP TABLE ataque_forca;

-- A giant's rock is thrown: Dexterity to hit, Strength on the damage and the Rock Throwing
-- +1 racial bonus on its attack. The imported rows stored it as the improvised melee weapon.
-- The rock takes an id above the imported items; a clash stops the build at its key.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,BENEFICIOS,ESPACO,MAGICO,MUNDANO,TAMANHO,BASE,CATEGORIA,
                  TIPO,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,AUTOMACAO)
VALUES (3600,'Rocha','rocha','Ataque Natural',0.0,0.0,'<BF>|<AC>1|','Off',0,1,'Natural','AA','Leve',
        'Concussão',2,'d6',2,'20',1,0,0);
CREATE TEMP TABLE rocha_arremessada (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO rocha_arremessada (ID_MON, NOME, ORD) VALUES
  (315, 'Gigante das Nuvens', 2),
  (316, 'Gigante do Fogo', 2),
  (317, 'Gigante do Gelo', 2),
  (318, 'Jarl dos Gigantes do Gelo, Cavaleiro Negro de 8º Nível', 2),
  (319, 'Gigante das Colinas', 2),
  (320, 'Gigante das Pedras', 2),
  (416, 'Gigante das Colinas Javali-Atroz, Forma de Gigante', 2);
UPDATE rocha_arremessada SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = rocha_arremessada.ID_MON AND m.MONSTRO = rocha_arremessada.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = rocha_arremessada.ID_MON AND a.ORD = rocha_arremessada.ORD
     AND a.ID_ARM = 100);
UPDATE monstro_atq SET ID_ARM = 3600
WHERE ID_ARM = 100 AND EXISTS (SELECT 1 FROM rocha_arremessada r WHERE r.ID_MON = monstro_atq.ID_MON
                                 AND r.ORD = monstro_atq.ORD);
DROP TABLE rocha_arremessada;

-- Weapons made for another size than their wielder's, as the stat block deals them: the cloud
-- giant's and its skeleton's Gargantuan morningstar, the titan's Gargantuan warhammer, the
-- flesh colossus's club a size past Colossal, the half-giant's Large greatsword and javelin
-- (its powerful build), and the Medium weapons of the noble salamander, the mercane, the
-- hecatoncheires, the formian myrmarch and the werebear's hybrid form.
CREATE TEMP TABLE arma_tamanho (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ARM INTEGER NOT NULL,
  TAM_ARM TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO arma_tamanho (ID_MON, NOME, ORD, ID_ARM, TAM_ARM) VALUES
  (315, 'Gigante das Nuvens', 0, 48, 'Imenso'),
  (497, 'Esqueleto de Gigante das Nuvens', 0, 48, 'Imenso'),
  (559, 'Titã', 0, 81, 'Imenso'),
  (636, 'Colosso de Carne', 0, 46, 'Colossal+'),
  (699, 'Meio-Gigante, Combatente de 1º Nível', 0, 87, 'Grande'),
  (699, 'Meio-Gigante, Combatente de 1º Nível', 1, 57, 'Grande'),
  (479, 'Salamandra Nobre', 0, 50, 'Médio'),
  (662, 'Mercane', 0, 82, 'Médio'),
  (627, 'Hecatoncheires', 0, 87, 'Médio'),
  (303, 'Formiano Myrmarca', 2, 57, 'Médio'),
  (400, 'Homem-Urso, Forma Híbrida', 1, 84, 'Médio');
UPDATE arma_tamanho SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = arma_tamanho.ID_MON AND m.MONSTRO = arma_tamanho.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = arma_tamanho.ID_MON AND a.ORD = arma_tamanho.ORD
     AND a.ID_ARM = arma_tamanho.ID_ARM) *
  (SELECT count(*) FROM tamanho t WHERE t.ATUAL = arma_tamanho.TAM_ARM);
UPDATE monstro_atq SET
  TAM_ARM = (SELECT t.TAM_ARM FROM arma_tamanho t WHERE t.ID_MON = monstro_atq.ID_MON AND t.ORD = monstro_atq.ORD)
WHERE EXISTS (SELECT 1 FROM arma_tamanho t WHERE t.ID_MON = monstro_atq.ID_MON AND t.ORD = monstro_atq.ORD
                AND t.ID_ARM = monstro_atq.ID_ARM);
DROP TABLE arma_tamanho;

-- A rock thrown by a creature without Rock Throwing (the athach, the cloud giant skeleton, the
-- hecatoncheires, the flesh colossus) hits with Dexterity and no racial bonus; the imported
-- rows stored it as the improvised melee weapon. A Weapon Focus chosen for it names it.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,BENEFICIOS,ESPACO,MAGICO,MUNDANO,TAMANHO,BASE,CATEGORIA,
                  TIPO,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,AUTOMACAO)
VALUES (3601,'Pedregulho','pedregulho','Ataque Natural',0.0,0.0,'.','Off',0,1,'Natural','AA','Leve',
        'Concussão',2,'d6',2,'20',1,0,0);
CREATE TEMP TABLE pedregulho (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO pedregulho (ID_MON, NOME, ORD) VALUES
  (385, 'Athach', 3),
  (385, 'Athach', 4),
  (497, 'Esqueleto de Gigante das Nuvens', 2),
  (627, 'Hecatoncheires', 1),
  (636, 'Colosso de Carne', 2);
UPDATE pedregulho SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = pedregulho.ID_MON AND m.MONSTRO = pedregulho.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = pedregulho.ID_MON AND a.ORD = pedregulho.ORD AND a.ID_ARM = 100);
UPDATE monstro_atq SET ID_ARM = 3601
WHERE ID_ARM = 100 AND EXISTS (SELECT 1 FROM pedregulho p WHERE p.ID_MON = monstro_atq.ID_MON AND p.ORD = monstro_atq.ORD);
UPDATE monstro_tal SET TIPO = 'Pedregulho'
WHERE TIPO = 'Arma Improvisada' AND ID_MON IN (SELECT ID_MON FROM pedregulho);
DROP TABLE pedregulho;

-- Special attacks and qualities whose benefit the stat block counts: the nightshades'
-- desecrating aura (+2 profane on attacks, damage and saves), the nymph's unearthly grace
-- (her Charisma bonus on every save), the derro's madness (Charisma in place of Wisdom on
-- Will saves), the svirfneblin's dodge bonus and saves and the halfling's saves (their
-- traits' rows, until the race's column carries them).
CREATE TEMP TABLE beneficio_especial (
  ID INTEGER PRIMARY KEY, ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, BENEFICIOS TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO beneficio_especial (ID, ID_MON, NOME, BENEFICIOS) VALUES
  (2004, 445, 'Aura Profanadora', '<BF>|<BTP>10|<AC>2|<DN>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|'),
  (2019, 446, 'Aura Profanadora', '<BF>|<BTP>10|<AC>2|<DN>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|'),
  (2030, 447, 'Aura Profanadora', '<BF>|<BTP>10|<AC>2|<DN>2|<TPA>ALL|<FORT>2|<REF>2|<VON>2|'),
  (2047, 448, 'Graça Sobrenatural', '<BF>|<FORT>BCAR|<REF>BCAR|<VON>BCAR|'),
  (379, 102, 'Loucura', '<BF>|<VON>BCAR-BSAB|'),
  (1312, 326, 'Traços de Svirfneblin', '<BF>|<BTP>20|<CA>4|<BTP>11|<FORT>2|<REF>2|<VON>2|'),
  (1385, 341, 'Traços de Halfling', '<BF>|<BTP>11|<FORT>1|<REF>1|<VON>1|');
UPDATE beneficio_especial SET ACHOU =
  (SELECT count(*) FROM especiais s WHERE s.ID = beneficio_especial.ID AND s.ID_MON = beneficio_especial.ID_MON
     AND s.NOME = beneficio_especial.NOME);
UPDATE especiais SET BENEFICIOS = (SELECT b.BENEFICIOS FROM beneficio_especial b WHERE b.ID = especiais.ID)
WHERE ID IN (SELECT ID FROM beneficio_especial);
DROP TABLE beneficio_especial;

-- Spikes a creature throws (the manticore's tail spikes, the anaxim's) hit with Dexterity; the
-- manticore's are its primary ranged attack, with half its Strength on the damage and its
-- Weapon Focus naming them, the anaxim's secondary beside its ray with its whole Strength.
-- The rows stored them as a sting.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,BENEFICIOS,ESPACO,MAGICO,MUNDANO,TAMANHO,BASE,CATEGORIA,
                  TIPO,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,AUTOMACAO)
VALUES (3602,'Espinhos','espinhos','Ataque Natural',0.0,0.0,'.','Off',0,1,'Natural','AA','Leve',
        'Perfuração',1,'d8',2,'19',1,0,0);
CREATE TEMP TABLE espinhos (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, BASE TEXT NOT NULL, XFOR REAL NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO espinhos (ID_MON, NOME, ORD, BASE, XFOR) VALUES
  (420, 'Mantícora', 2, '1', 0.5),
  (623, 'Anaxim', 4, '2', 1.0);
UPDATE espinhos SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = espinhos.ID_MON AND m.MONSTRO = espinhos.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = espinhos.ID_MON AND a.ORD = espinhos.ORD AND a.ID_ARM = 19);
UPDATE monstro_atq SET ID_ARM = 3602,
  BASE = (SELECT e.BASE FROM espinhos e WHERE e.ID_MON = monstro_atq.ID_MON AND e.ORD = monstro_atq.ORD),
  XFOR = (SELECT e.XFOR FROM espinhos e WHERE e.ID_MON = monstro_atq.ID_MON AND e.ORD = monstro_atq.ORD)
WHERE ID_ARM = 19 AND EXISTS (SELECT 1 FROM espinhos e WHERE e.ID_MON = monstro_atq.ID_MON AND e.ORD = monstro_atq.ORD);
UPDATE monstro_tal SET TIPO = 'Espinhos'
WHERE TIPO = 'Ferrão' AND ID_MON IN (SELECT ID_MON FROM espinhos);
DROP TABLE espinhos;

-- A feat taken more than once whose benefit stacks: the stat blocks name Epic Prowess twice
-- for the primal air, fire and water elementals and three times for the primal earth
-- elemental and the umbral blot; the imported rows hold it once.
CREATE TEMP TABLE proeza_repetida (
  ID_MON INTEGER PRIMARY KEY, NOME TEXT NOT NULL, VEZES INTEGER NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO proeza_repetida (ID_MON, NOME, VEZES) VALUES
  (643, 'Elemental do Ar Primordial', 2),
  (644, 'Elemental da Terra Primordial', 3),
  (645, 'Elemental do Fogo Primordial', 2),
  (646, 'Elemental da Água Primordial', 2),
  (676, 'Mancha Umbral (Bola Negra)', 3);
UPDATE proeza_repetida SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = proeza_repetida.ID_MON AND m.MONSTRO = proeza_repetida.NOME) *
  (SELECT count(*) FROM monstro_tal t JOIN talento f ON f.ID = t.ID_TAL
     WHERE t.ID_MON = proeza_repetida.ID_MON AND f.TALENTO = 'Proeza Épica');
INSERT INTO monstro_tal (ID_MON, ID_MOD, ID_TAL, TIPO)
SELECT t.ID_MON, t.ID_MOD, t.ID_TAL, t.TIPO FROM proeza_repetida p
JOIN monstro_tal t ON t.ID_MON = p.ID_MON AND t.ID_TAL = (SELECT ID FROM talento WHERE TALENTO = 'Proeza Épica')
JOIN (SELECT 2 AS N UNION ALL SELECT 3) n ON n.N <= p.VEZES;
DROP TABLE proeza_repetida;

-- The pseudonatural troll keeps the troll's giant dice under its outsider type: a giant's base
-- attack (+4) and saves, as its block prints them, held as the giant's racial class; its
-- constant insight is a +15 insight bonus on every attack.
CREATE TEMP TABLE troll_pseudonatural (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ID_CLA INTEGER NOT NULL, CLASSE TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO troll_pseudonatural (ID, NOME, ID_CLA, CLASSE) VALUES (666, 'Troll Pseudonatural', 72, 'Gigante (Raça)');
UPDATE troll_pseudonatural SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = troll_pseudonatural.ID AND m.MONSTRO = troll_pseudonatural.NOME
     AND m.QTD_DV = 6 AND m.ID_CLA IS NULL) *
  (SELECT count(*) FROM classe c WHERE c.ID = troll_pseudonatural.ID_CLA AND c.CLASSE = troll_pseudonatural.CLASSE) *
  (SELECT count(*) FROM especiais s WHERE s.ID = 3047 AND s.ID_MON = troll_pseudonatural.ID
     AND s.NOME = 'Intuição Constante');
UPDATE monstro SET QTD_DV = 0, ID_CLA = 72, NIV_CLA = 6 WHERE ID IN (SELECT ID FROM troll_pseudonatural);
UPDATE especiais SET BENEFICIOS = '<BF>|<BTP>8|<AC>15|<TPA>ALL|' WHERE ID = 3047 AND ID_MON IN (SELECT ID FROM troll_pseudonatural);
DROP TABLE troll_pseudonatural;

-- Natural attacks the rows stored as another weapon: the ha-naga's coil whip is its own body
-- lashing (a tail blow of 4d6, primary, no iterative attacks), not the whip; the thorciasid's
-- antennae are a touch of their own, which its Weapon Focus (forelimb touch) does not name.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,BENEFICIOS,ESPACO,MAGICO,MUNDANO,TAMANHO,BASE,CATEGORIA,
                  TIPO,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,AUTOMACAO)
VALUES (3603,'Antenas','antenas','Ataque Natural',0.0,0.0,'.','Off',0,1,'Natural','CC','Leve',
        'Concussão',1,'d6',2,'20',1,0,0);
CREATE TEMP TABLE ataque_natural (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ANTES INTEGER NOT NULL,
  ID_ARM INTEGER NOT NULL, ITEM TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO ataque_natural (ID_MON, NOME, ORD, ID_ANTES, ID_ARM, ITEM) VALUES
  (652, 'Ha-Naga', 0, 102, 348, 'Cauda'),
  (673, 'Thorciasid', 1, 25, 3603, 'Antenas');
UPDATE ataque_natural SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = ataque_natural.ID_MON AND m.MONSTRO = ataque_natural.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = ataque_natural.ID_MON AND a.ORD = ataque_natural.ORD
     AND a.ID_ARM = ataque_natural.ID_ANTES) *
  (SELECT count(*) FROM item i WHERE i.ID = ataque_natural.ID_ARM AND i.ITEM = ataque_natural.ITEM
     AND i.CLASSIFICACAO = 'Ataque Natural');
UPDATE monstro_atq SET USA_BBA = NULL,
  ID_ARM = (SELECT n.ID_ARM FROM ataque_natural n WHERE n.ID_MON = monstro_atq.ID_MON AND n.ORD = monstro_atq.ORD)
WHERE EXISTS (SELECT 1 FROM ataque_natural n WHERE n.ID_MON = monstro_atq.ID_MON AND n.ORD = monstro_atq.ORD
                AND n.ID_ANTES = monstro_atq.ID_ARM);
DROP TABLE ataque_natural;

-- More items the program refers to by id: money kinds, weapons and shields the attack code
-- names, the rest of the metamagic rods, the stable's services and the ammunition a shop
-- stocks by the unit.
--
-- SRD items imported under other ids move to the id the program uses, found by name so that a
-- change of the import order cannot move the wrong row. A name that is missing or not unique
-- stops the build (the CHECK below), rather than moving nothing.
-- Rules content that the open rules lack belongs to source 3; rows that only complete what the
-- open rules already have (units of ammunition, services, money kinds) keep source 1.

CREATE TEMP TABLE mover_item_b (
  NOVO   INTEGER PRIMARY KEY,
  NOME   TEXT NOT NULL,
  ACHOU  INTEGER CHECK (ACHOU = 1),
  ANTIGO INTEGER NOT NULL UNIQUE
);

-- The buckler is one of the shields a two-handed attack may be made with, without a warning.
-- The gnome hooked hammer is a gnome racial weapon. Stabling is always offered by a stable.
-- The quicken and silent rods join the metamagic rods, which the spell code names by id.
INSERT INTO mover_item_b (NOVO, NOME, ACHOU, ANTIGO)
SELECT n.NOVO, n.NOME,
       (SELECT count(*) FROM item WHERE ITEM = n.NOME),
       (SELECT ID FROM item WHERE ITEM = n.NOME)
FROM (SELECT 317 AS NOVO, 'Broquel' AS NOME
      UNION ALL SELECT 788, 'Martelo Gnomo com Gancho'
      UNION ALL SELECT 2020, 'Estábulo (por dia)'
      UNION ALL SELECT 1486, 'Bastão Metamágico de Acelerar Menor'
      UNION ALL SELECT 1487, 'Bastão Metamágico de Acelerar'
      UNION ALL SELECT 1488, 'Bastão Metamágico de Acelerar Maior'
      UNION ALL SELECT 1489, 'Bastão Metamágico de Silenciar Menor'
      UNION ALL SELECT 1490, 'Bastão Metamágico de Silenciar'
      UNION ALL SELECT 1491, 'Bastão Metamágico de Silenciar Maior') n;

UPDATE item SET ID = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = item.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_item_b);
UPDATE item SET ID_MUN = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = item.ID_MUN)
 WHERE ID_MUN IN (SELECT ANTIGO FROM mover_item_b);
UPDATE monstro_item SET ID_ITEM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = monstro_item.ID_ITEM)
 WHERE ID_ITEM IN (SELECT ANTIGO FROM mover_item_b);
UPDATE monstro_atq SET ID_ARM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = monstro_atq.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item_b);
UPDATE modelo_tm SET ID_ARM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = modelo_tm.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item_b);
UPDATE classe_arm SET ID_ARM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = classe_arm.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item_b);
UPDATE divindade SET ID_ARM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = divindade.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item_b);
UPDATE hsm SET ID_ITM = (SELECT NOVO FROM mover_item_b WHERE ANTIGO = hsm.ID_ITM)
 WHERE ID_ITM IN (SELECT ANTIGO FROM mover_item_b);

DROP TABLE mover_item_b;

-- Money kinds. Ids 1 to 15 are reserved for them; 6 and 9 are the return of a loan between
-- characters (the counterparts of 4 and 13), 16 a reward the game master hands out, counted
-- with 1, 2 and 10 as money that came from the master. The direction of a typed entry is read
-- from "(Entrada" in the name.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,MUNDANO,ID_FON,X)
SELECT n.ID, n.ITEM, n.BUSCA, CLASSIFICACAO, VALOR, PESO, MUNDANO, ID_FON, X
  FROM item,
       (SELECT 6 AS ID, 'Devolvido para aliado (Saída)' AS ITEM, 'devolvido para aliado (saida)' AS BUSCA
        UNION ALL SELECT 9, 'Devolvido de aliado (Entrada)', 'devolvido de aliado (entrada)'
        UNION ALL SELECT 16, 'Recompensa do Mestre (Entrada)', 'recompensa do mestre (entrada)') n
 WHERE item.ID = 10;

-- Composite bows: each point of strength rating adds 75 PO to the short bow (764), 100 PO to
-- the long bow (766) and 200 PO to the great bow (42), which shoots the same arrows.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,DISTANCIA,ID_MUN,ID_FON,X,DESCRICAO)
SELECT 42,'Arco Grande Composto','arco grande composto',CLASSIFICACAO,200,2,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
       'Arco Grande Composto',BASE,CATEGORIA,TIPO,'Exótica',QTDD,'d10',DECISIVO,MARGEM,36,ID_MUN,3,X,
       'Arco mais alto que o arqueiro, de madeira, chifre e tendão laminados. É preciso usar as duas mãos, '
       || 'e não pode ser usado montado. Como todo arco composto, é feito com uma graduação de Força: quem '
       || 'tem modificador de Força menor que a graduação sofre -2 nos ataques; quem tem modificador igual '
       || 'ou maior soma a Força ao dano até o valor da graduação. Cada ponto de graduação custa +200 PO. '
       || 'Dispara as flechas comuns.'
  FROM item WHERE ID = 766;

-- Exotic one-handed weapons that a character proficient with martial weapons may wield in two
-- hands without the non-proficiency penalty, like the bastard sword and the dwarven waraxe.
-- 437 is also a gnome racial weapon (with the hooked hammer, 788).
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,DESCRICAO) VALUES
(233,'Maça Bastarda','maca bastarda','Arma',20,5,'Off','1',10,10,0,1,'Médio',
 'Maça Bastarda','CC','Uma Mão','Concussão','Exótica','1','d10',2,20,3,1,
 'Maça de cabo longo e cabeça flangeada, pesada demais para ser usada com uma só mão sem treinamento '
 || 'especial: por isso é uma arma exótica. Um personagem pode usá-la com as duas mãos como uma arma comum.'),
(251,'Picareta Bastarda','picareta bastarda','Arma',18,4,'Off','1',10,10,0,1,'Médio',
 'Picareta Bastarda','CC','Uma Mão','Perfuração','Exótica','1','d8',4,20,3,1,
 'Picareta de guerra de bico longo e cabo reforçado, pesada demais para ser usada com uma só mão sem '
 || 'treinamento especial: por isso é uma arma exótica. Um personagem pode usá-la com as duas mãos como '
 || 'uma arma comum.'),
(284,'Martelo Bastardo','martelo bastardo','Arma',25,4,'Off','1',10,10,0,1,'Médio',
 'Martelo Bastardo','CC','Uma Mão','Concussão','Exótica','1','d10',3,20,3,1,
 'Martelo de guerra de cabeça larga, pesado demais para ser usado com uma só mão sem treinamento '
 || 'especial: por isso é uma arma exótica. Um personagem pode usá-lo com as duas mãos como uma arma comum.'),
(437,'Machado Gnomo com Gancho','machado gnomo com gancho','Arma',30,3,'Off','1',10,10,0,1,'Médio',
 'Machado Gnomo com Gancho','CC','Uma Mão','Corte','Exótica','1','d10',3,20,3,1,
 'Machado de lâmina curva com um gancho no dorso, forjado pelos gnomos. É uma arma exótica; um personagem '
 || 'pode usá-lo com as duas mãos como uma arma comum, e os gnomos o tratam sempre como arma comum. '
 || 'O gancho permite usá-lo para derrubar; quem é derrubado na própria tentativa pode largar a arma para '
 || 'evitar a queda.');

-- The nekode is strapped to the hand: it cannot be disarmed.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,BENEFICIOS,ID_FON,X,DESCRICAO) VALUES
(519,'Nekode','nekode','Arma',3,0.5,'Off','1',10,5,0,1,'Médio',
 'Nekode','CC','Leve','Corte','Exótica','1','d4',2,20,'<BF><BTP>21|<PRC>28[2]|<ALV>0|',3,1,
 'Tira de couro presa à palma da mão, com garras curtas de metal. Ataca como uma arma leve; por estar '
 || 'atada à mão, não pode ser desarmada. As garras dão +2 de circunstância nos testes de Escalar.');

-- Shields worn on the forearm or shoulder, which leave the hand free to help wield a
-- two-handed weapon: attacking two-handed with one of them raises no warning.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,BONUS,PENALIDADE,FALHA_ARC,ID_FON,X,DESCRICAO) VALUES
(331,'Broquel de Madeira','broquel de madeira','Escudo',5,1.5,'Off','1',5,5,0,1,'Médio',
 'Broquel',1,-1,5,3,1,
 'Pequeno escudo de madeira preso ao antebraço. Como o broquel de metal, permite usar arco ou besta sem '
 || 'penalidade e usar a mão do escudo para empunhar uma arma (com -1 nos ataques, e sem o bônus na CA '
 || 'até o fim da rodada). Não pode ser usado para golpear.'),
(1041,'Escudo de Ombro','escudo de ombro','Escudo',12,2.5,'Off','1',10,5,0,1,'Médio',
 'Broquel',1,-1,5,3,1,
 'Placa de metal curva, presa ao ombro e à parte de cima do braço por correias. Deixa as duas mãos livres: '
 || 'quem o usa pode empunhar uma arma de duas mãos ou disparar arco ou besta sem perder o bônus na CA. '
 || 'Não pode ser usado para golpear.');

-- The monk's-level items are 435, 3062 and 1837. 345 is a plain belt of rank with no effect on
-- the monk's level; like any belt it takes the waist, so it is never worn with one of those.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,MAGICO,MUNDANO,TAMANHO,SIMILAR,ID_FON,X,DESCRICAO) VALUES
(345,'Faixa de Graduação das Artes Marciais','faixa de graduacao das artes marciais','Roupa',1,0.25,'Cintura',0,1,'Médio',
 'Roupa',1,1,
 'Faixa de tecido cuja cor mostra a graduação de quem a usa na escola de artes marciais em que treina. '
 || 'Não é mágica nem altera o nível de monge; ocupa a cintura, como qualquer faixa ou cinto.');

-- Rod used as a weapon, the base of a customised rod: priced from 90 PO plus its quality;
-- it fights as a light mace.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MUNDANO,TAMANHO,
                  SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,ID_FON,X,IDENTIFICAR,DESCRICAO)
SELECT 78,'Bastão de Combate*','bastao de combate*','Bastão Mágico',90,2.5,'Off',QUEBRA,DUR,PV,0,TAMANHO,
       SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,1,1,'Bastão de Combate*',
       'Bastão de metal feito sob encomenda para ser também uma arma: luta como uma maça leve e pode ser '
       || 'obra-prima ou receber bônus de melhoria, além da magia que lança por dia ou por cargas.'
  FROM item WHERE ITEM = 'Maça Leve';

-- Metamagic rods: three spells a day with the feat's effect and no higher spell level, up to
-- 3rd level (lesser), 6th (normal) or 9th (greater). The price follows the feat's level
-- adjustment: +1 3.000/11.000/24.500, +2 9.000/32.500/73.000, +3 14.000/54.000/121.500,
-- +4 35.000/75.500/170.000. The still, widen, reach and repeat rods are this program's own.
CREATE TEMP TABLE bastao_meta (
  ID INTEGER PRIMARY KEY, VERBO TEXT, GRAU INTEGER, AJUSTE INTEGER, TALENTO TEXT
);
INSERT INTO bastao_meta VALUES
(1486,'de Acelerar',0,4,'Acelerar Magia'),(1487,'de Acelerar',1,4,'Acelerar Magia'),(1488,'de Acelerar',2,4,'Acelerar Magia'),
(1489,'de Silenciar',0,1,'Magia Silenciosa'),(1490,'de Silenciar',1,1,'Magia Silenciosa'),(1491,'de Silenciar',2,1,'Magia Silenciosa'),
(1492,'sem Gestos',0,1,'Magia sem Gestos'),(1493,'sem Gestos',1,1,'Magia sem Gestos'),(1494,'sem Gestos',2,1,'Magia sem Gestos'),
(1498,'de Expandir',0,3,'Expandir Magia'),(1499,'de Expandir',1,3,'Expandir Magia'),(1500,'de Expandir',2,3,'Expandir Magia'),
(1510,'de Alcance',0,2,'Magia de Alcance'),(1511,'de Alcance',1,2,'Magia de Alcance'),(1512,'de Alcance',2,2,'Magia de Alcance'),
(1513,'de Repetir',0,3,'Repetir Magia'),(1514,'de Repetir',1,3,'Repetir Magia'),(1515,'de Repetir',2,3,'Repetir Magia');

CREATE TEMP TABLE bastao_preco (AJUSTE INTEGER, GRAU INTEGER, VALOR INTEGER, PRIMARY KEY (AJUSTE, GRAU));
INSERT INTO bastao_preco VALUES
(1,0,3000),(1,1,11000),(1,2,24500),(2,0,9000),(2,1,32500),(2,2,73000),
(3,0,14000),(3,1,54000),(3,2,121500),(4,0,35000),(4,1,75500),(4,2,170000);

INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,IDENTIFICAR,MUNDANO,TAMANHO,ID_FON,X)
SELECT b.ID, n.NOME, lower(replace(replace(n.NOME,'Bastão','Bastao'),'Metamágico','Metamagico')),
       'Bastão Mágico', p.VALOR, 2.5, 'Off', n.NOME, 0, 'Médio', 3, 1
  FROM bastao_meta b
  JOIN bastao_preco p ON p.AJUSTE = b.AJUSTE AND p.GRAU = b.GRAU
  JOIN (SELECT ID, 'Bastão Metamágico ' || VERBO
                   || CASE GRAU WHEN 0 THEN ' Menor' WHEN 2 THEN ' Maior' ELSE '' END AS NOME
          FROM bastao_meta) n ON n.ID = b.ID
 WHERE b.ID NOT IN (SELECT ID FROM item);

UPDATE item SET DESCRICAO =
  (SELECT 'Até três vezes por dia, o portador pode aplicar o talento ' || b.TALENTO
          || ' a uma magia de até ' || CASE b.GRAU WHEN 0 THEN '3º' WHEN 1 THEN '6º' ELSE '9º' END
          || ' nível que esteja lançando, sem aumentar o nível da magia e sem precisar do talento. '
          || 'Aura forte (sem escola); NC 17; Criar Bastão, ' || b.TALENTO || '. Preço '
          || replace(printf('%,d', p.VALOR), ',', '.') || ' PO.'
     FROM bastao_meta b JOIN bastao_preco p ON p.AJUSTE = b.AJUSTE AND p.GRAU = b.GRAU
    WHERE b.ID = item.ID)
 WHERE ID IN (SELECT ID FROM bastao_meta) AND coalesce(DESCRICAO,'') = '';

DROP TABLE bastao_meta;
DROP TABLE bastao_preco;

-- The stable always offers stabling (2020), the smith (2026), a farrier (2104) and the
-- training of an animal for each purpose of Adestrar Animais (3151-3157), priced at 12,5 PO
-- a week of the training time (what a war horse costs over a riding one).
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,MAGICO,MUNDANO,TAMANHO,ID_FON,X,DESCRICAO) VALUES
(2104,'Ferrador (Serviço)','ferrador (servico)','Serviço',1,0,'Off',0,1,'Médio',1,1,
 'Ferrar uma montaria: quatro ferraduras novas, postas por um ferrador do estábulo.'),
(3151,'Adestramento de Animal (Combate Montado)','adestramento de animal (combate montado)','Serviço',75,0,'Off',0,1,'Médio',1,1,
 'Seis semanas de treino para que o animal sirva de montaria em combate, sem se assustar com a luta.'),
(3152,'Adestramento de Animal (Luta)','adestramento de animal (luta)','Serviço',37.5,0,'Off',0,1,'Médio',1,1,
 'Três semanas de treino para que o animal ataque os inimigos sob comando.'),
(3153,'Adestramento de Animal (Guarda)','adestramento de animal (guarda)','Serviço',50,0,'Off',0,1,'Médio',1,1,
 'Quatro semanas de treino para que o animal guarde um lugar ou uma pessoa e ataque intrusos.'),
(3154,'Adestramento de Animal (Trabalho Pesado)','adestramento de animal (trabalho pesado)','Serviço',25,0,'Off',0,1,'Médio',1,1,
 'Duas semanas de treino para que o animal puxe carroças, arados e cargas.'),
(3155,'Adestramento de Animal (Caça)','adestramento de animal (caca)','Serviço',75,0,'Off',0,1,'Médio',1,1,
 'Seis semanas de treino para que o animal rastreie e cace a presa indicada.'),
(3156,'Adestramento de Animal (Apresentação)','adestramento de animal (apresentacao)','Serviço',62.5,0,'Off',0,1,'Médio',1,1,
 'Cinco semanas de treino para que o animal faça truques diante de uma plateia.'),
(3157,'Adestramento de Animal (Montaria)','adestramento de animal (montaria)','Serviço',37.5,0,'Off',0,1,'Médio',1,1,
 'Três semanas de treino para que o animal aceite um cavaleiro.');

-- Ammunition sold by the unit: a shop that draws one of these stocks ten times as many.
-- Each is one piece of the SRD bundle (price and weight divided by the bundle's count);
-- the sling stone is the free ammunition a sling can also throw.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,CATEGORIA,CLASSE,QTDD,DANO,TIPO,ID_FON,X,DESCRICAO)
SELECT n.ID, n.ITEM, n.BUSCA, i.CLASSIFICACAO, round(i.VALOR / n.QTD, 3), round(coalesce(i.PESO, n.PESO) / n.QTD, 3),
       i.ESPACO, i.QUEBRA, i.DUR, i.PV, i.MAGICO, i.MUNDANO, i.TAMANHO,
       i.SIMILAR, i.CATEGORIA, i.CLASSE, i.QTDD, i.DANO, i.TIPO, i.ID_FON, i.X, n.DESCRICAO
  FROM (SELECT 3395 AS ID, 'Flecha' AS ITEM, 'flecha' AS BUSCA, 'Flechas (20)' AS PACOTE, 20 AS QTD, NULL AS PESO,
               'Uma flecha avulsa, do mesmo tipo das vendidas na aljava de 20.' AS DESCRICAO
        UNION ALL SELECT 3396, 'Virote de Besta', 'virote de besta', 'Virotes de Besta (10)', 10, NULL,
               'Um virote avulso para besta leve ou pesada, do mesmo tipo dos vendidos em estojos de 10.'
        UNION ALL SELECT 3397, 'Bala de Funda', 'bala de funda', 'Balas de Funda (10)', 10, NULL,
               'Uma bala de chumbo avulsa para funda, do mesmo tipo das vendidas em bolsas de 10.'
        UNION ALL SELECT 3398, 'Virote de Besta de Mão', 'virote de besta de mao', 'Virotes de Besta de Mão (10)', 10, NULL,
               'Um virote avulso para besta de mão, do mesmo tipo dos vendidos em estojos de 10.'
        UNION ALL SELECT 3399, 'Virote de Besta de Repetição', 'virote de besta de repeticao', 'Virotes de Besta de Repetição (5)', 5, 0.5,
               'Um virote avulso para besta de repetição, do mesmo tipo dos vendidos em pentes de 5.'
        UNION ALL SELECT 3400, 'Shuriken', 'shuriken', 'Shuriken (5)', 5, NULL,
               'Uma shuriken avulsa, do mesmo tipo das vendidas em conjuntos de 5.') n
  JOIN item i ON i.ITEM = n.PACOTE;

INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
                  SIMILAR,CATEGORIA,CLASSE,ID_FON,X,DESCRICAO)
SELECT 3401,'Pedra de Funda','pedra de funda',CLASSIFICACAO,0.01,0.25,ESPACO,QUEBRA,DUR,PV,MAGICO,MUNDANO,TAMANHO,
       SIMILAR,CATEGORIA,CLASSE,1,X,
       'Pedra comum escolhida para ser lançada com funda. Menos densa e redonda que uma bala: causa dano como '
       || 'uma funda de uma categoria de tamanho menor e impõe -1 no ataque.'
  FROM item WHERE ITEM = 'Balas de Funda (10)';

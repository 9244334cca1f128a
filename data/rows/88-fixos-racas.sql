-- Races of non-humanoid body, the shape-changing races and their shape abilities, the dragon
-- familiars and the tenth school.
--
-- The item pricing treats the races below as bodies that need made-to-measure gear, so each
-- is a creature whose shape is not humanoid (four legs, a serpent's body, a spider's or a
-- horse's lower half). A race reads its body from a creature row whose abilities are the
-- racial adjustments (score − 10, odd scores rounded down), not the creature's scores, each
-- flagged "S" (added to the character's score; "N" for an ability the creature lacks); those
-- rows are copied here from the open-rules creature, with its natural attacks and special
-- abilities, under ids 8800 + race id. A source creature that is missing or not unique stops
-- the build (the CHECKs below) rather than leaving a race without a body.

-- The tenth school: the spell browser offers it between necromancy and transmutation.
INSERT INTO escola (ID,ESCOLA,BUSCA,TIPO,ID_FON,DESCRICAO) VALUES
(10,'Percussão','percussao','Escola de Magia',3,'Escola do som e da vibração: magias que ferem, atordoam ou derrubam com ondas sonoras, estilhaçam objetos e abafam ou carregam ruídos.');

-- Dragon familiars -----------------------------------------------------------------------
-- The familiar list names sixteen creature ids: the wyrmling of each of the ten colours,
-- the very young of the five colours whose wyrmlings are tiny or small, and the little
-- telepathic dragon. The open-rules rows move there, every reference with them.

CREATE TEMP TABLE mover_dragao (
  NOVO   INTEGER PRIMARY KEY,
  NOME   TEXT NOT NULL,
  ACHOU  INTEGER CHECK (ACHOU = 1),
  ANTIGO INTEGER NOT NULL UNIQUE
);

INSERT INTO mover_dragao (NOVO, NOME, ACHOU, ANTIGO)
SELECT n.NOVO, n.NOME,
       (SELECT count(*) FROM monstro WHERE MONSTRO = n.NOME),
       (SELECT ID FROM monstro WHERE MONSTRO = n.NOME)
FROM (
            SELECT 105 AS NOVO, 'Dragão Negro, Filhote' AS NOME
  UNION ALL SELECT 117,  'Dragão Azul, Filhote'
  UNION ALL SELECT 129,  'Dragão Verde, Filhote'
  UNION ALL SELECT 141,  'Dragão Vermelho, Filhote'
  UNION ALL SELECT 153,  'Dragão Branco, Filhote'
  UNION ALL SELECT 177,  'Dragão de Latão, Filhote'
  UNION ALL SELECT 189,  'Dragão de Bronze, Filhote'
  UNION ALL SELECT 201,  'Dragão de Cobre, Filhote'
  UNION ALL SELECT 213,  'Dragão de Ouro, Filhote'
  UNION ALL SELECT 772,  'Dragão de Prata, Filhote'
  UNION ALL SELECT 967,  'Dragão Negro, Muito Jovem'
  UNION ALL SELECT 979,  'Dragão Branco, Muito Jovem'
  UNION ALL SELECT 991,  'Dragão de Latão, Muito Jovem'
  UNION ALL SELECT 1003, 'Dragão de Cobre, Muito Jovem'
  UNION ALL SELECT 1015, 'Dragão Verde, Muito Jovem'
  UNION ALL SELECT 1061, 'Pseudodragão'
) n;

UPDATE monstro SET ID = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_dragao);
UPDATE animal SET ID = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = animal.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_dragao);
UPDATE raca SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = raca.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE hsm SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = hsm.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE monstro_atq SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro_atq.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE monstro_item SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro_item.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE monstro_prc SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro_prc.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE monstro_tal SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro_tal.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE monstro_pln SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = monstro_pln.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE especiais SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = especiais.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE modelo_tm SET ID_MON = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = modelo_tm.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_dragao);
UPDATE modelo SET ID_MON_BASE = (SELECT NOVO FROM mover_dragao WHERE ANTIGO = modelo.ID_MON_BASE)
 WHERE ID_MON_BASE IN (SELECT ANTIGO FROM mover_dragao);

DROP TABLE mover_dragao;

-- Races of non-humanoid body ---------------------------------------------------------------

CREATE TEMP TABLE raca_corpo (
  ID         INTEGER PRIMARY KEY,
  RACA       TEXT NOT NULL,
  FONTE      TEXT NOT NULL,
  ACHOU      INTEGER CHECK (ACHOU = 1),
  ID_ORIGEM  INTEGER NOT NULL,
  FAV        INTEGER,
  ALTURA     INTEGER, ALTURAF INTEGER, PESO REAL, PESOF REAL,
  ADULTO     INTEGER, MADURO INTEGER, VELHO INTEGER, VENERAVEL INTEGER,
  RACIAL     TEXT,
  DESCRICAO  TEXT
);

INSERT INTO raca_corpo (ID,RACA,FONTE,ACHOU,ID_ORIGEM,FAV,ALTURA,ALTURAF,PESO,PESOF,ADULTO,MADURO,VELHO,VENERAVEL,RACIAL,DESCRICAO)
SELECT n.ID, n.RACA, n.FONTE,
       (SELECT count(*) FROM monstro WHERE MONSTRO = n.FONTE),
       (SELECT ID FROM monstro WHERE MONSTRO = n.FONTE),
       n.FAV, n.A, n.AF, n.P, n.PF, n.AD, n.MA, n.VE, n.VN, n.RACIAL, n.DESCR
FROM (
            SELECT 22 AS ID, 'Centauro' AS RACA, 'Centauro' AS FONTE, 11 AS FAV,
                   200 AS A, 230 AS AF, 900 AS P, 1000 AS PF, 15 AS AD, 40 AS MA, 60 AS VE, 80 AS VN,
                   'Centauro: humanoide monstruoso Grande de corpo equino (4 DV raciais); visão no escuro 18 m; deslocamento 15 m; armadura natural +3; cascos; armaduras e selas feitas sob medida custam o dobro.' AS RACIAL,
                   'Torso humano sobre corpo de cavalo; caçadores e guardiões das florestas, orgulhosos e desconfiados de estranhos.' AS DESCR
  UNION ALL SELECT 25, 'Cão Intermitente', 'Cão Intermitente', NULL, 75, 95, 70, 90, 2, 8, 12, 16,
                   'Cão Intermitente: besta mágica quadrúpede (4 DV raciais); teleporte curto à vontade (piscar); porta dimensional; faro; visão na penumbra; sem mãos para empunhar armas.',
                   'Cão inteligente de pelagem amarelada que some e reaparece a poucos metros; vive em matilhas leais e boas.'
  UNION ALL SELECT 26, 'Pégaso', 'Pégaso', NULL, 150, 170, 500, 600, 3, 15, 25, 35,
                   'Pégaso: besta mágica quadrúpede alada (4 DV raciais); voo 36 m (médio); detectar o bem e o mal; faro; visão no escuro 18 m; sem mãos para empunhar armas.',
                   'Cavalo alado de grande nobreza; aceita como cavaleiro apenas quem provar bondade.'
  UNION ALL SELECT 39, 'Unicórnio', 'Unicórnio', NULL, 150, 165, 500, 560, 5, 100, 200, 300,
                   'Unicórnio: besta mágica quadrúpede (4 DV raciais); chifre mágico; círculo mágico contra o mal; imune a venenos, encantamentos e sono; curar ferimentos e neutralizar venenos pelo toque; sem mãos para empunhar armas.',
                   'Equino branco de chifre espiralado que protege as florestas antigas e raramente se deixa ver.'
  UNION ALL SELECT 54, 'Lobo do Inverno', 'Lobo do Inverno', NULL, 130, 140, 190, 215, 3, 15, 25, 35,
                   'Lobo do Inverno: besta mágica quadrúpede Grande (6 DV raciais); sopro de gelo; mordida congelante; imune ao frio; vulnerável ao fogo; faro; sem mãos para empunhar armas.',
                   'Lobo enorme de pelo branco-prateado que caça nas tundras e fala a língua dos gigantes.'
  UNION ALL SELECT 56, 'Worg', 'Worg', NULL, 90, 100, 130, 140, 2, 10, 15, 20,
                   'Worg: besta mágica quadrúpede (4 DV raciais); derrubar com a mordida; faro; visão no escuro 18 m; visão na penumbra; sem mãos para empunhar armas.',
                   'Lobo sombrio e astuto que se alia a goblinoides e caça em bandos.'
  UNION ALL SELECT 70, 'Cão Infernal', 'Cão Infernal', NULL, 130, 140, 50, 60, 5, 50, 100, 150,
                   'Cão Infernal: extraplanar quadrúpede (4 DV raciais); sopro de fogo; mordida flamejante; imune ao fogo; vulnerável ao frio; faro; sem mãos para empunhar armas.',
                   'Cão negro de olhos em brasa vindo dos planos infernais; serve a senhores cruéis.'
  UNION ALL SELECT 72, 'Aranea', 'Aranea', 5, 110, 130, 65, 75, 20, 100, 150, 200,
                   'Aranea: besta mágica (metamorfo) em forma de aranha gigante (3 DV raciais); alterar forma entre aranha, híbrido e humanoide; teias; veneno; conjura como feiticeiro de 3º nível.',
                   'Aranha gigante e inteligente que vive disfarçada entre humanoides e estuda magia arcana.'
  UNION ALL SELECT 77, 'Drider', 'Drider', 3, 250, 300, 400, 500, 110, 175, 263, 350,
                   'Drider: aberração Grande de torso élfico sobre corpo de aranha (6 DV raciais); escalar 9 m; mordida venenosa; magias como clérigo ou mago; sensibilidade à luz; visão no escuro 18 m.',
                   'Elfo das profundezas transformado em meia-aranha como castigo; amargo, recluso e perigoso.'
  UNION ALL SELECT 99, 'Lammasu', 'Lammasu', NULL, 150, 170, 220, 240, 30, 300, 500, 700,
                   'Lammasu: besta mágica Grande de corpo leonino alado e rosto humano (7 DV raciais); voo 18 m (médio); círculo mágico contra o mal; magias como clérigo de 7º nível; sem mãos para empunhar armas.',
                   'Guardião alado de corpo de leão que protege os fracos e combate o mal onde o encontra.'
  UNION ALL SELECT 114, 'Androesfinge', 'Androesfinge', NULL, 200, 220, 450, 500, 50, 300, 600, 900,
                   'Androesfinge: besta mágica Grande de corpo leonino alado e rosto de homem (12 DV raciais); rugido; voo 24 m (ruim); magias como clérigo de 6º nível; sem mãos para empunhar armas.',
                   'Esfinge de rosto masculino, guardiã de lugares sagrados, franca e protetora.'
  UNION ALL SELECT 118, 'Ginoesfinge', 'Ginoesfinge', NULL, 180, 200, 350, 380, 50, 300, 600, 900,
                   'Ginoesfinge: besta mágica Grande de corpo leonino alado e rosto de mulher (8 DV raciais); voo 18 m (ruim); símbolos mágicos; magias divinatórias à vontade; sem mãos para empunhar armas.',
                   'Esfinge de rosto feminino, sábia e enigmática, que adora charadas e conhecimento.'
  UNION ALL SELECT 121, 'Naga Sombria', 'Naga Sombria', NULL, 350, 370, 130, 140, 25, 200, 350, 500,
                   'Naga Sombria: aberração Grande de corpo serpentino (9 DV raciais); ferrão venenoso; pensamentos protegidos; imune a venenos; magias como feiticeiro de 7º nível; sem pernas: nenhuma armadura comum lhe serve.',
                   'Serpente de rosto humano que trama nas sombras e cobiça o poder alheio.'
  UNION ALL SELECT 122, 'Naga Guardiã', 'Naga Guardiã', NULL, 590, 610, 155, 165, 25, 200, 350, 500,
                   'Naga Guardiã: aberração Grande de corpo serpentino (11 DV raciais); mordida e cuspe venenosos; magias como feiticeiro de 9º nível; sem pernas: nenhuma armadura comum lhe serve.',
                   'Serpente dourada de rosto sereno que guarda lugares e tesouros sagrados.'
  UNION ALL SELECT 123, 'Naga Espiritual', 'Naga Espiritual', NULL, 440, 460, 165, 175, 25, 200, 350, 500,
                   'Naga Espiritual: aberração Grande de corpo serpentino (9 DV raciais); olhar encantador; mordida venenosa; magias como feiticeiro de 7º nível; sem pernas: nenhuma armadura comum lhe serve.',
                   'Serpente negra de rosto humano que odeia os vivos e vive em ruínas esquecidas.'
  UNION ALL SELECT 125, 'Naga Aquática', 'Naga Aquática', NULL, 290, 310, 90, 100, 25, 200, 350, 500,
                   'Naga Aquática: aberração Grande de corpo serpentino (7 DV raciais); natação 15 m; mordida venenosa; magias como feiticeiro de 7º nível; sem pernas: nenhuma armadura comum lhe serve.',
                   'Serpente esmeralda dos lagos e rios, reservada e zelosa de seu território.'
  UNION ALL SELECT 126, 'Couatl', 'Couatl', NULL, 350, 370, 800, 820, 50, 500, 1000, 1500,
                   'Couatl: extraplanar Grande de corpo serpentino emplumado e alado (9 DV raciais); voo 18 m (bom); telepatia; mordida venenosa e constrição; forma etérea; metamorfose; magias como feiticeiro de 9º nível.',
                   'Serpente alada de plumas coloridas, mensageira dos planos celestiais.'
  UNION ALL SELECT 132, 'Salamandra', 'Salamandra Comum', NULL, 350, 370, 170, 190, 20, 100, 200, 300,
                   'Salamandra: extraplanar (fogo) de torso humanoide e cauda serpentina (9 DV raciais); corpo em chamas; constrição; imune ao fogo; vulnerável ao frio; sem pernas: armaduras feitas sob medida custam o dobro.',
                   'Criatura do plano do fogo, de tronco humanoide e cauda de serpente em brasa; cruel e orgulhosa.'
  UNION ALL SELECT 298, 'Formiano', 'Formiano Guerreiro', NULL, 130, 140, 80, 85, 2, 10, 15, 20,
                   'Formiano: extraplanar (leal) de corpo de formiga com torso ereto e quatro pernas (4 DV raciais); mente de colmeia; ferrão venenoso; imune a venenos, petrificação e frio; resistência a eletricidade, fogo e sônico 10.',
                   'Ser de corpo de formiga do tamanho de um pônei, membro disciplinado de uma colmeia planar.'
  UNION ALL SELECT 437, 'Xorn', 'Xorn Menor', NULL, 90, 100, 110, 125, 30, 150, 300, 450,
                   'Xorn: extraplanar (terra) de corpo em barril com três braços e três pernas (3 DV raciais); escavar 6 m; deslizar pela terra; visão total; imune a fogo e frio; resistência a eletricidade 10.',
                   'Criatura do plano da terra com boca no topo do corpo, que se alimenta de metais e pedras preciosas.'
  UNION ALL SELECT 438, 'Mantícora', 'Mantícora', NULL, 150, 170, 440, 460, 3, 20, 35, 50,
                   'Mantícora: besta mágica Grande de corpo leonino alado e cauda de espinhos (6 DV raciais); voo 15 m (ruim); espinhos arremessados; faro; visão no escuro 18 m; sem mãos para empunhar armas.',
                   'Fera de rosto quase humano, corpo de leão e asas de dragão; voraz e de temperamento vil.'
  UNION ALL SELECT 482, 'Pseudodragão', 'Pseudodragão', NULL, 25, 35, 3, 3.5, 3, 50, 100, 150,
                   'Pseudodragão: dragão Miúdo (2 DV raciais); voo 18 m (bom); ferrão que adormece; camuflagem; telepatia; percepção às cegas; resistência à magia 19; sem mãos para empunhar armas.',
                   'Pequeno dragão de escamas avermelhadas, brincalhão e afetuoso, que se comunica por telepatia.'
  UNION ALL SELECT 932, 'Dragonne', 'Dragonne', NULL, 170, 190, 310, 330, 5, 40, 75, 100,
                   'Dragonne: besta mágica Grande de corpo leonino com asas e escamas de bronze (9 DV raciais); rugido; voo 9 m (ruim); faro; visão no escuro 18 m; sem mãos para empunhar armas.',
                   'Fera de corpo de leão com escamas e asas de bronze, territorial e orgulhosa.'
) n;

-- The race's body: the creature with its scores turned into racial adjustments.
INSERT INTO monstro (ID,MONSTRO,BUSCA,TIPO,SUBTIPO,TAMANHO,DV,QTD_DV,BIPEDE,AJUSTENIVEL,ESPACO,ALCANCE,
  DESL_TERRA,DESL_NADO,DESL_ESCALA,DESL_VOO,DESL_ESCAVA,TIPO_VOO,
  FORCA,DESTREZA,CONSTITUICAO,INTELIGENCIA,SABEDORIA,CARISMA,FOR_MOD,DES_MOD,CON_MOD,INT_MOD,SAB_MOD,CAR_MOD,
  CA_MATURAL,CA_DEFLEXAO,CA_BON,CA_OUT,RD,RD_TIPO,RM,FORTITUDE,REFLEXOS,VONTADE,ND,ID_CLA,NIV_CLA,CLA,PROG_CLAS,
  AMBIENTE,CLIMA,ORGANIZACAO,ORG,TENDENCIAF,TENDENCIA1,TENDENCIA2,ID_PLN,TESOUROS,RACIAL,DESCRICAO,ID_FON,PAGINA,HUMANOIDE)
SELECT 8800 + r.ID, r.RACA || ' (Raça)', lower(r.RACA) || ' (raca)', m.TIPO, m.SUBTIPO, m.TAMANHO, m.DV, m.QTD_DV, m.BIPEDE,
       m.AJUSTENIVEL, m.ESPACO, m.ALCANCE,
       m.DESL_TERRA, m.DESL_NADO, m.DESL_ESCALA, m.DESL_VOO, m.DESL_ESCAVA, m.TIPO_VOO,
       CASE WHEN typeof(m.FORCA) = 'integer' THEN m.FORCA - 10 - abs(m.FORCA % 2) END,
       CASE WHEN typeof(m.DESTREZA) = 'integer' THEN m.DESTREZA - 10 - abs(m.DESTREZA % 2) END,
       CASE WHEN typeof(m.CONSTITUICAO) = 'integer' THEN m.CONSTITUICAO - 10 - abs(m.CONSTITUICAO % 2) END,
       CASE WHEN typeof(m.INTELIGENCIA) = 'integer' THEN m.INTELIGENCIA - 10 - abs(m.INTELIGENCIA % 2) END,
       CASE WHEN typeof(m.SABEDORIA) = 'integer' THEN m.SABEDORIA - 10 - abs(m.SABEDORIA % 2) END,
       CASE WHEN typeof(m.CARISMA) = 'integer' THEN m.CARISMA - 10 - abs(m.CARISMA % 2) END,
       CASE WHEN typeof(m.FORCA) = 'integer' THEN 'S' ELSE 'N' END,
       CASE WHEN typeof(m.DESTREZA) = 'integer' THEN 'S' ELSE 'N' END,
       CASE WHEN typeof(m.CONSTITUICAO) = 'integer' THEN 'S' ELSE 'N' END,
       CASE WHEN typeof(m.INTELIGENCIA) = 'integer' THEN 'S' ELSE 'N' END,
       CASE WHEN typeof(m.SABEDORIA) = 'integer' THEN 'S' ELSE 'N' END,
       CASE WHEN typeof(m.CARISMA) = 'integer' THEN 'S' ELSE 'N' END,
       m.CA_MATURAL, m.CA_DEFLEXAO, m.CA_BON, m.CA_OUT, m.RD, m.RD_TIPO, m.RM, m.FORTITUDE, m.REFLEXOS, m.VONTADE,
       m.ND, m.ID_CLA, m.NIV_CLA, m.CLA, m.PROG_CLAS,
       m.AMBIENTE, m.CLIMA, m.ORGANIZACAO, m.ORG, m.TENDENCIAF, m.TENDENCIA1, m.TENDENCIA2, m.ID_PLN, m.TESOUROS,
       r.RACIAL, r.DESCRICAO, m.ID_FON, m.PAGINA, 'N'
  FROM raca_corpo r JOIN monstro m ON m.ID = r.ID_ORIGEM;

INSERT INTO monstro_atq (ORD,ID_MON,TIPO,QTD,ID_ARM,BONUS,BASE,QTD_DADO,DADO,XFOR,MAGICO,USA_BBA)
SELECT a.ORD, 8800 + r.ID, a.TIPO, a.QTD, a.ID_ARM, a.BONUS, a.BASE, a.QTD_DADO, a.DADO, a.XFOR, a.MAGICO, a.USA_BBA
  FROM raca_corpo r JOIN monstro_atq a ON a.ID_MON = r.ID_ORIGEM
 ORDER BY r.ID, a.ORD, a.ID;

INSERT INTO especiais (ID_MON,AQ,NOME,COMPLEMENTO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR,TIPO,BENEFICIOS)
SELECT 8800 + r.ID, e.AQ, e.NOME, e.COMPLEMENTO, e.TESTE, e.HAB_CD, e.EFEITO, e.QTD_DADO, e.DADO, e.XFOR, e.TIPO, e.BENEFICIOS
  FROM raca_corpo r JOIN especiais e ON e.ID_MON = r.ID_ORIGEM
 ORDER BY r.ID, e.ID;

-- The two shape-changing races have no open-rules creature: their bodies are written here.
INSERT INTO monstro (ID,MONSTRO,BUSCA,TIPO,SUBTIPO,TAMANHO,DV,QTD_DV,BIPEDE,AJUSTENIVEL,ESPACO,ALCANCE,DESL_TERRA,
  FORCA,DESTREZA,CONSTITUICAO,INTELIGENCIA,SABEDORIA,CARISMA,FOR_MOD,DES_MOD,CON_MOD,INT_MOD,SAB_MOD,CAR_MOD,FORTITUDE,REFLEXOS,VONTADE,ND,PROG_CLAS,
  AMBIENTE,CLIMA,ORGANIZACAO,TENDENCIAF,TENDENCIA1,TENDENCIA2,RACIAL,DESCRICAO,ID_FON,HUMANOIDE) VALUES
(8852,'Irda','irda','Humanóide','Metamorfo','Médio','d8',0,'B',2,1.5,1.5,'9',
  0,2,-2,2,0,2,'S','S','S','S','S','S',6,12,6,1,1,
  'Ilhas e terras isoladas','Temperado','solitário ou comunidade (10–40)','Geralmente','Neutro','Bom',
  'Irda: metamorfo; alterar forma à vontade em humanoide Pequeno ou Médio (mantém as próprias Força, Destreza e Constituição quando a forma não as define); visão na penumbra; +2 nos testes de resistência contra encantamentos; +2 em Blefar e Disfarces; classe favorecida: feiticeiro.',
  'Povo alto e gracioso de pele azulada e cabelos escuros, aparentado aos ogros mas de beleza serena; vive afastado dos outros povos e esconde sua verdadeira forma.',
  3,'S'),
(8945,'Hengeyokai','hengeyokai','Humanóide','Metamorfo','Médio','d8',0,'B',0,1.5,1.5,'9',
  0,2,0,0,0,0,'S','S','S','S','S','S',6,12,6,1,1,
  'Florestas, campos e cidades','Temperado','solitário ou família (2–6)','Geralmente','Caótico','Neutro',
  'Hengeyokai: metamorfo; muda entre as formas humana, híbrida e animal como ação padrão (a forma animal é a do seu animal de origem: arminho, cachorro, caranguejo, carpa, garça, gato, guaxinim, lebre, macaco, pardal, raposa, rato ou texugo); a forma híbrida concede os benefícios do animal; visão na penumbra; classe favorecida: ladino.',
  'Animal capaz de assumir forma humana, curioso e inconstante, que vive entre os humanos sem revelar sua origem.',
  3,'S');

-- Races: the copied bodies, then the two shape-changers.
INSERT INTO raca (ID,ID_MON,RACA,ID_CLA,ID_CLAFAV1,TIPO,TP,NEP,ID_RAC_OR,RACIAL,ALTURA,ALTURAF,PESO,PESOF,
  ADULTO,MADURO,VELHO,VENERAVEL,TAMANHO,ID_FON,BUSCA)
SELECT r.ID, m.ID, r.RACA, m.ID_CLA, r.FAV,
       CASE WHEN coalesce(m.AJUSTENIVEL,0) > 0 THEN 3 ELSE 5 END,
       CASE WHEN coalesce(m.AJUSTENIVEL,0) > 0 THEN 3 ELSE 5 END,
       coalesce(m.QTD_DV,0) + coalesce(m.AJUSTENIVEL,0), r.ID, r.RACIAL,
       r.ALTURA, r.ALTURAF, r.PESO, r.PESOF, r.ADULTO, r.MADURO, r.VELHO, r.VENERAVEL, m.TAMANHO, m.ID_FON,
       lower(replace(replace(replace(replace(replace(replace(replace(r.RACA,'ã','a'),'á','a'),'é','e'),'í','i'),'ó','o'),'ú','u'),'É','e'))
  FROM raca_corpo r JOIN monstro m ON m.ID = 8800 + r.ID;

INSERT INTO raca (ID,ID_MON,RACA,ID_CLA,ID_CLAFAV1,TIPO,TP,NEP,ID_RAC_OR,RACIAL,ALTURA,ALTURAF,PESO,PESOF,
  ADULTO,MADURO,VELHO,VENERAVEL,TAMANHO,ID_FON,BUSCA) VALUES
(52,8852,'Irda',NULL,5,3,3,3,52,NULL,170,215,60,110,50,150,250,350,'Médio',3,'irda'),
(145,8945,'Hengeyokai',NULL,7,2,2,1,145,NULL,140,180,40,80,15,60,90,120,'Médio',3,'hengeyokai');

-- Languages: 1 automatic, 2 offered as bonus languages.
CREATE TEMP TABLE raca_lingua (
  ID_RAC  INTEGER NOT NULL,
  IDIOMA  TEXT NOT NULL,
  TIPO    INTEGER NOT NULL,
  ACHOU   INTEGER CHECK (ACHOU = 1)
);

INSERT INTO raca_lingua (ID_RAC, IDIOMA, TIPO, ACHOU)
SELECT l.ID_RAC, l.IDIOMA, l.TIPO, (SELECT count(*) FROM idiomas WHERE IDIOMA = l.IDIOMA)
FROM (
            SELECT 22 AS ID_RAC, 'Élfico' AS IDIOMA, 1 AS TIPO
  UNION ALL SELECT 22,  'Silvestre', 1
  UNION ALL SELECT 22,  'Comum', 2
  UNION ALL SELECT 22,  'Gnomo', 2
  UNION ALL SELECT 22,  'Halfling', 2
  UNION ALL SELECT 25,  'Cão Intermitente', 1
  UNION ALL SELECT 26,  'Comum', 1
  UNION ALL SELECT 39,  'Comum', 1
  UNION ALL SELECT 39,  'Silvestre', 1
  UNION ALL SELECT 39,  'Élfico', 2
  UNION ALL SELECT 54,  'Comum', 1
  UNION ALL SELECT 54,  'Gigante', 1
  UNION ALL SELECT 56,  'Worg', 1
  UNION ALL SELECT 56,  'Comum', 2
  UNION ALL SELECT 56,  'Goblin', 2
  UNION ALL SELECT 70,  'Infernal', 1
  UNION ALL SELECT 72,  'Comum', 1
  UNION ALL SELECT 72,  'Silvestre', 1
  UNION ALL SELECT 72,  'Élfico', 2
  UNION ALL SELECT 72,  'Gnomo', 2
  UNION ALL SELECT 77,  'Comum', 1
  UNION ALL SELECT 77,  'Élfico', 1
  UNION ALL SELECT 77,  'Subcomum', 1
  UNION ALL SELECT 77,  'Abissal', 2
  UNION ALL SELECT 99,  'Comum', 1
  UNION ALL SELECT 99,  'Celestial', 1
  UNION ALL SELECT 99,  'Dracônico', 1
  UNION ALL SELECT 114, 'Comum', 1
  UNION ALL SELECT 114, 'Dracônico', 1
  UNION ALL SELECT 114, 'Esfinge', 1
  UNION ALL SELECT 118, 'Comum', 1
  UNION ALL SELECT 118, 'Dracônico', 1
  UNION ALL SELECT 118, 'Esfinge', 1
  UNION ALL SELECT 121, 'Comum', 1
  UNION ALL SELECT 121, 'Infernal', 1
  UNION ALL SELECT 122, 'Comum', 1
  UNION ALL SELECT 122, 'Celestial', 1
  UNION ALL SELECT 123, 'Comum', 1
  UNION ALL SELECT 123, 'Abissal', 1
  UNION ALL SELECT 125, 'Comum', 1
  UNION ALL SELECT 125, 'Aquan', 1
  UNION ALL SELECT 126, 'Comum', 1
  UNION ALL SELECT 126, 'Celestial', 1
  UNION ALL SELECT 126, 'Dracônico', 1
  UNION ALL SELECT 132, 'Ignan', 1
  UNION ALL SELECT 132, 'Comum', 2
  UNION ALL SELECT 298, 'Formian', 1
  UNION ALL SELECT 298, 'Comum', 2
  UNION ALL SELECT 437, 'Comum', 1
  UNION ALL SELECT 437, 'Terran', 1
  UNION ALL SELECT 438, 'Comum', 1
  UNION ALL SELECT 482, 'Comum', 1
  UNION ALL SELECT 482, 'Silvestre', 2
  UNION ALL SELECT 932, 'Dracônico', 1
  UNION ALL SELECT 52,  'Comum', 1
  UNION ALL SELECT 52,  'Gigante', 1
  UNION ALL SELECT 52,  'Élfico', 2
  UNION ALL SELECT 52,  'Dracônico', 2
  UNION ALL SELECT 52,  'Silvestre', 2
  UNION ALL SELECT 145, 'Comum', 1
  UNION ALL SELECT 145, 'Silvestre', 1
  UNION ALL SELECT 145, 'Élfico', 2
  UNION ALL SELECT 145, 'Goblin', 2
) l;

INSERT INTO raca_idm (ID_RAC, ID_IDM, TIPO)
SELECT l.ID_RAC, (SELECT ID FROM idiomas WHERE IDIOMA = l.IDIOMA), l.TIPO
  FROM raca_lingua l ORDER BY l.rowid;

DROP TABLE raca_lingua;
DROP TABLE raca_corpo;

-- Animal forms of the hengeyokai that the open rules lack: each takes the body of the
-- nearest open-rules animal of its size and its own movement.
CREATE TEMP TABLE animal_forma (
  ID        INTEGER PRIMARY KEY,
  NOME      TEXT NOT NULL,
  BASE      TEXT NOT NULL,
  ACHOU     INTEGER CHECK (ACHOU = 1),
  ID_BASE   INTEGER NOT NULL,
  TERRA     TEXT, NADO TEXT, ESCALA TEXT, VOO TEXT, TIPO_VOO TEXT,
  CA_NAT    INTEGER,
  DESCRICAO TEXT
);

INSERT INTO animal_forma (ID,NOME,BASE,ACHOU,ID_BASE,TERRA,NADO,ESCALA,VOO,TIPO_VOO,CA_NAT,DESCRICAO)
SELECT n.ID, n.NOME, n.BASE, (SELECT count(*) FROM monstro WHERE MONSTRO = n.BASE),
       (SELECT ID FROM monstro WHERE MONSTRO = n.BASE), n.T, n.N, n.E, n.V, n.TV, n.CA, n.D
FROM (
            SELECT 8701 AS ID, 'Caranguejo' AS NOME, 'Lagarto' AS BASE, '6' AS T, '6' AS N, NULL AS E, NULL AS V, NULL AS TV, 4 AS CA,
                   'Caranguejo de carapaça dura e pinças fortes, comum em praias, mangues e recifes.' AS D
  UNION ALL SELECT 8702, 'Carpa', 'Lagarto', NULL, '9', NULL, NULL, NULL, 1,
                   'Peixe de rio e lago, de escamas douradas ou acobreadas; vive muitos anos em águas calmas.'
  UNION ALL SELECT 8703, 'Garça', 'Corvo', '3', NULL, NULL, '12', 'Média', NULL,
                   'Ave pernalta de pescoço longo que pesca nas margens de rios e pântanos.'
  UNION ALL SELECT 8704, 'Guaxinim', 'Gato', '9', NULL, '3', NULL, NULL, NULL,
                   'Pequeno mamífero de máscara escura no rosto, hábil com as patas e noturno.'
  UNION ALL SELECT 8705, 'Lebre', 'Gato', '15', NULL, NULL, NULL, NULL, NULL,
                   'Animal de orelhas longas e pernas fortes, muito veloz e atento ao perigo.'
  UNION ALL SELECT 8706, 'Pardal', 'Morcego', '1,5', NULL, NULL, '12', 'Média', NULL,
                   'Pequeno pássaro marrom que vive em bandos perto de campos e povoados.'
  UNION ALL SELECT 8707, 'Raposa', 'Cachorro', '12', NULL, NULL, NULL, NULL, NULL,
                   'Canídeo de pelo avermelhado e cauda espessa, esperto e cauteloso.'
) n;

INSERT INTO monstro (ID,MONSTRO,BUSCA,TIPO,SUBTIPO,TAMANHO,DV,QTD_DV,BIPEDE,AJUSTENIVEL,ESPACO,ALCANCE,
  DESL_TERRA,DESL_NADO,DESL_ESCALA,DESL_VOO,DESL_ESCAVA,TIPO_VOO,
  FORCA,DESTREZA,CONSTITUICAO,INTELIGENCIA,SABEDORIA,CARISMA,
  CA_MATURAL,CA_DEFLEXAO,CA_BON,CA_OUT,FORTITUDE,REFLEXOS,VONTADE,ND,PROG_CLAS,PROG1_DE,PROG1_A,PROG2_DE,PROG2_A,PROG2_TM,
  AMBIENTE,CLIMA,ORGANIZACAO,ORG,TENDENCIAF,TENDENCIA1,TENDENCIA2,TESOUROS,DESCRICAO,ID_FON,HUMANOIDE)
SELECT a.ID, a.NOME, lower(replace(a.NOME,'ç','c')), m.TIPO, m.SUBTIPO, m.TAMANHO, m.DV, m.QTD_DV, m.BIPEDE, m.AJUSTENIVEL,
       m.ESPACO, m.ALCANCE, a.TERRA, a.NADO, a.ESCALA, a.VOO, NULL, a.TIPO_VOO,
       m.FORCA, m.DESTREZA, m.CONSTITUICAO, m.INTELIGENCIA, m.SABEDORIA, m.CARISMA,
       a.CA_NAT, m.CA_DEFLEXAO, m.CA_BON, m.CA_OUT, m.FORTITUDE, m.REFLEXOS, m.VONTADE, m.ND, m.PROG_CLAS,
       m.PROG1_DE, m.PROG1_A, m.PROG2_DE, m.PROG2_A, m.PROG2_TM,
       m.AMBIENTE, m.CLIMA, m.ORGANIZACAO, m.ORG, m.TENDENCIAF, m.TENDENCIA1, m.TENDENCIA2, m.TESOUROS,
       a.DESCRICAO, 3, m.HUMANOIDE
  FROM animal_forma a JOIN monstro m ON m.ID = a.ID_BASE;

INSERT INTO monstro_atq (ORD,ID_MON,TIPO,QTD,ID_ARM,BONUS,BASE,QTD_DADO,DADO,XFOR,MAGICO,USA_BBA)
SELECT t.ORD, a.ID, t.TIPO, t.QTD, t.ID_ARM, t.BONUS, t.BASE, t.QTD_DADO, t.DADO, t.XFOR, t.MAGICO, t.USA_BBA
  FROM animal_forma a JOIN monstro_atq t ON t.ID_MON = a.ID_BASE
 ORDER BY a.ID, t.ORD, t.ID;

INSERT INTO especiais (ID_MON,AQ,NOME,COMPLEMENTO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR,TIPO,BENEFICIOS)
SELECT a.ID, e.AQ, e.NOME, e.COMPLEMENTO, e.TESTE, e.HAB_CD, e.EFEITO, e.QTD_DADO, e.DADO, e.XFOR, e.TIPO, e.BENEFICIOS
  FROM animal_forma a JOIN especiais e ON e.ID_MON = a.ID_BASE
 ORDER BY a.ID, e.ID;

-- A crab fights with its pincers and a hare only bites.
UPDATE monstro_atq SET ID_ARM = (SELECT ID FROM item WHERE ITEM = 'Garras'), QTD = 2, DADO = 'd2'
 WHERE ID_MON = 8701;
DELETE FROM monstro_atq
 WHERE ID_MON = 8705 AND ID_ARM = (SELECT ID FROM item WHERE ITEM = 'Garras');
UPDATE monstro_atq SET TIPO = 'Ataque:' WHERE ID_MON = 8705;

DROP TABLE animal_forma;

-- Shape abilities -------------------------------------------------------------------------
-- The class features that grant the bear, dragon and improved wild shapes (the shape page
-- lists an ability only for characters who hold its feature), unless already written.
INSERT INTO talento (TALENTO,BUSCA,TIPO,TP,DESCRICAO,RESUMO,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,MAX)
SELECT n.TALENTO, n.BUSCA, 'Classe', 'CLA', n.DESCRICAO, n.RESUMO, 3, 0, 0, 0, '1/dia'
FROM (
            SELECT 'Forma de Urso' AS TALENTO, 'forma de urso' AS BUSCA,
                   'Uma vez por dia o personagem assume a forma de um urso negro; com mais experiência, a de um urso marrom e depois a de um urso atroz. Na forma de urso ganha Força +8 (negro), +16 (marrom) ou +20 (atroz), Destreza +2 e Constituição +8, além das armas naturais e da armadura natural do animal; mantém a mente e os pontos de vida.' AS DESCRICAO,
                   'Assume a forma de urso negro, marrom ou atroz 1/dia.' AS RESUMO
  UNION ALL SELECT 'Forma Selvagem Aprimorada', 'forma selvagem aprimorada',
                   'Como a forma selvagem, mas também em criaturas que não são animais: a cada nível da classe o personagem pode assumir novos tipos (humanoides, gigantes, humanoides monstruosos, fadas, insetos, aberrações, plantas, limos, elementais e dragões) e tamanhos maiores ou menores, com Dados de Vida até o seu nível na classe.',
                   'Forma selvagem em muitos tipos de criatura, com DV até o nível da classe.'
  UNION ALL SELECT 'Forma de Dragão', 'forma de dragao',
                   'Uma vez por dia o personagem assume a forma de um dragão verdadeiro cujos Dados de Vida não excedam o seu nível de personagem, com o corpo, as armas naturais, o sopro e as qualidades especiais do dragão; mantém a mente e os pontos de vida.',
                   'Assume a forma de um dragão com DV até o nível do personagem 1/dia.'
) n
WHERE NOT EXISTS (SELECT 1 FROM talento t WHERE t.TALENTO = n.TALENTO);

-- The improved wild shape comes with the first level of the class of many forms.
INSERT INTO classe_niv_tal (ID_CLA, NIVEL, ID_TAL)
SELECT 215, 1, t.ID FROM talento t
 WHERE t.TALENTO = 'Forma Selvagem Aprimorada'
   AND EXISTS (SELECT 1 FROM classe WHERE ID = 215)
   AND NOT EXISTS (SELECT 1 FROM classe_niv_tal n WHERE n.ID_CLA = 215 AND n.ID_TAL = t.ID);

INSERT INTO forma (NOME,GUIA,BUSCA,METODO,ID_TAL,ID_MAG,ID_FON,PAGINA) VALUES
('Alterar Forma (Irda)','Forma','TIPO = ''Humanóide'' and TAMANHO in (''Pequeno'',''Médio'') and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Alterar Forma (Irda)',NULL,NULL,3,NULL),
('Hengeyokai','Forma','MONSTRO in (''Doninha'',''Cachorro'',''Caranguejo'',''Carpa'',''Garça'',''Gato'',''Guaxinim'',''Lebre'',''Macaco'',''Pardal'',''Raposa'',''Rato'',''Texugo'')','Alterar Forma',NULL,NULL,3,NULL),
('Forma de Urso','Forma','ID in (23,548,549)','Forma de Urso',(SELECT ID FROM talento WHERE TALENTO = 'Forma de Urso'),NULL,3,NULL),
('Forma Selvagem Aprimorada','Forma','TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV','Forma Selvagem Aprimorada',(SELECT ID FROM talento WHERE TALENTO = 'Forma Selvagem Aprimorada'),NULL,3,NULL),
('Forma de Dragão','Forma','TIPO = ''Dragão'' and QTD_DV <= :DV','Forma de Dragão',(SELECT ID FROM talento WHERE TALENTO = 'Forma de Dragão'),NULL,3,NULL);

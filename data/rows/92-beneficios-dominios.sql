-- Granted powers of the domains: benefits, action data and automation.
-- Written by tools/regras/beneficios.py; a domain id that no longer holds the named
-- domain stops the build.

CREATE TEMP TABLE ben_dominio (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1),
  BENEFICIOS TEXT, AUTOMACAO INTEGER, ID_ACAO INTEGER, TEMPO TEXT, OPORTUNIDADE TEXT, MAX TEXT);
INSERT INTO ben_dominio VALUES (1,'Ar',(SELECT count(*) FROM dominio WHERE ID = 1 AND DOMINIO = 'Ar'),'<BC>|<DIA>3+BCAR|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (2,'Animal',(SELECT count(*) FROM dominio WHERE ID = 2 AND DOMINIO = 'Animal'),'<BF>|<PRC>18[CLA]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (3,'Artifício',(SELECT count(*) FROM dominio WHERE ID = 3 AND DOMINIO = 'Artifício'),'<BF>|<PRC>38[4]|@<BF>|<NC>1|<ELE>Criação|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (4,'Caos',(SELECT count(*) FROM dominio WHERE ID = 4 AND DOMINIO = 'Caos'),'<BF>|<NC>1|<ELE>Caos|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (5,'Encanto',(SELECT count(*) FROM dominio WHERE ID = 5 AND DOMINIO = 'Encanto'),'<BC>|<CAR>4|<ALV>0|[D-1]|',0,97,'Livre','0',NULL);
INSERT INTO ben_dominio VALUES (6,'Comunidade',(SELECT count(*) FROM dominio WHERE ID = 6 AND DOMINIO = 'Comunidade'),'<BF>|<BTP>6|<PRC>25[2]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (7,'Criação',(SELECT count(*) FROM dominio WHERE ID = 7 AND DOMINIO = 'Criação'),'<BF>|<NC>2|<ELE>Criação|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (8,'Trevas',(SELECT count(*) FROM dominio WHERE ID = 8 AND DOMINIO = 'Trevas'),'<BF>|<TAL>224[]|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (9,'Morte',(SELECT count(*) FROM dominio WHERE ID = 9 AND DOMINIO = 'Morte'),'<BC>|[D-1]|',2,3,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (10,'Destruição',(SELECT count(*) FROM dominio WHERE ID = 10 AND DOMINIO = 'Destruição'),'<BC>|<AC>4|<DN>NV|<TPA>ALL|<ALV>0|[D-1]|',0,42,'Nenhuma','0',NULL);
INSERT INTO ben_dominio VALUES (11,'Terra',(SELECT count(*) FROM dominio WHERE ID = 11 AND DOMINIO = 'Terra'),'<BC>|<DIA>3+BCAR|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (12,'Mal',(SELECT count(*) FROM dominio WHERE ID = 12 AND DOMINIO = 'Mal'),'<BF>|<NC>1|<ELE>Mal|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (13,'Fogo',(SELECT count(*) FROM dominio WHERE ID = 13 AND DOMINIO = 'Fogo'),'<BC>|<DIA>3+BCAR|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (14,'Glória',(SELECT count(*) FROM dominio WHERE ID = 14 AND DOMINIO = 'Glória'),'<BF>|<AÇA>22[2]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (15,'Bem',(SELECT count(*) FROM dominio WHERE ID = 15 AND DOMINIO = 'Bem'),'<BF>|<NC>1|<ELE>Bem|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (16,'Cura',(SELECT count(*) FROM dominio WHERE ID = 16 AND DOMINIO = 'Cura'),'<BF>|<NC>1|<ELE>Cura|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (17,'Conhecimento',(SELECT count(*) FROM dominio WHERE ID = 17 AND DOMINIO = 'Conhecimento'),'<BF>|<PRC>17[CLA]|@<BF>|<NC>1|<ELE>Adivinhação|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (18,'Ordem',(SELECT count(*) FROM dominio WHERE ID = 18 AND DOMINIO = 'Ordem'),'<BF>|<NC>1|<ELE>Ordem|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (19,'Libertação',(SELECT count(*) FROM dominio WHERE ID = 19 AND DOMINIO = 'Libertação'),'<BC>|<BTP>9|<FORT>2|<REF>2|<VON>2|<ALV>0|',0,97,'Livre','0',NULL);
INSERT INTO ben_dominio VALUES (20,'Loucura',(SELECT count(*) FROM dominio WHERE ID = 20 AND DOMINIO = 'Loucura'),NULL,2,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (21,'Magia',(SELECT count(*) FROM dominio WHERE ID = 21 AND DOMINIO = 'Magia'),NULL,2,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (22,'Mente',(SELECT count(*) FROM dominio WHERE ID = 22 AND DOMINIO = 'Mente'),'<BF>|<PRC>7[2],25[2],45[2]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (23,'Nobreza',(SELECT count(*) FROM dominio WHERE ID = 23 AND DOMINIO = 'Nobreza'),'<BC>|<BTP>9|<AC>2|<DN>2|<FORT>2|<REF>2|<VON>2|<PRCATR>ALL[2]|<TPA>ALL|<ALV>0|[D-1]|',1,45,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (24,'Plantas',(SELECT count(*) FROM dominio WHERE ID = 24 AND DOMINIO = 'Plantas'),'<BF>|<PRC>18[CLA]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (25,'Proteção',(SELECT count(*) FROM dominio WHERE ID = 25 AND DOMINIO = 'Proteção'),'<BC>|<BTP>12|<FORT>NV|<REF>NV|<VON>NV|<ALV>0|[D-1]|',0,3,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (26,'Repouso',(SELECT count(*) FROM dominio WHERE ID = 26 AND DOMINIO = 'Repouso'),'<BC>|[D-1]|',2,3,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (27,'Runa',(SELECT count(*) FROM dominio WHERE ID = 27 AND DOMINIO = 'Runa'),'<BF>|<TAL>297[]|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (28,'Escamosos',(SELECT count(*) FROM dominio WHERE ID = 28 AND DOMINIO = 'Escamosos'),'<BC>|<DIA>3+BCAR|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (29,'Força',(SELECT count(*) FROM dominio WHERE ID = 29 AND DOMINIO = 'Força'),'<BC>|<BTP>26|<FOR>NV|<ALV>0|[D-1]|',0,97,'Livre','0',NULL);
INSERT INTO ben_dominio VALUES (30,'Sol',(SELECT count(*) FROM dominio WHERE ID = 30 AND DOMINIO = 'Sol'),'<BC>|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (31,'Viagem',(SELECT count(*) FROM dominio WHERE ID = 31 AND DOMINIO = 'Viagem'),'<BF>|<PRC>46[CLA]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (32,'Enganação',(SELECT count(*) FROM dominio WHERE ID = 32 AND DOMINIO = 'Enganação'),'<BF>|<PRC>7[CLA],26[CLA],29[CLA]|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (33,'Guerra',(SELECT count(*) FROM dominio WHERE ID = 33 AND DOMINIO = 'Guerra'),'<BF>|<TAL>319[]|',1,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (34,'Água',(SELECT count(*) FROM dominio WHERE ID = 34 AND DOMINIO = 'Água'),'<BC>|<DIA>3+BCAR|[D-1]|',2,22,'Padrão','0',NULL);
INSERT INTO ben_dominio VALUES (35,'Clima',(SELECT count(*) FROM dominio WHERE ID = 35 AND DOMINIO = 'Clima'),'<BF>|<PRC>46[CLA]|',0,NULL,NULL,NULL,NULL);
INSERT INTO ben_dominio VALUES (83,'Sorte',(SELECT count(*) FROM dominio WHERE ID = 83 AND DOMINIO = 'Sorte'),'<BC>|[D-1]|',2,97,'Livre','0',NULL);
INSERT INTO ben_dominio VALUES (96,'Fortuna',(SELECT count(*) FROM dominio WHERE ID = 96 AND DOMINIO = 'Fortuna'),'<BC>|[D-1]|',2,97,'Livre','0',NULL);
INSERT INTO ben_dominio VALUES (124,'Corrompida',(SELECT count(*) FROM dominio WHERE ID = 124 AND DOMINIO = 'Corrompida'),NULL,2,NULL,NULL,NULL,NULL);
UPDATE dominio SET
  BENEFICIOS = (SELECT BENEFICIOS FROM ben_dominio b WHERE b.ID = dominio.ID),
  AUTOMACAO = (SELECT AUTOMACAO FROM ben_dominio b WHERE b.ID = dominio.ID),
  ID_ACAO = (SELECT ID_ACAO FROM ben_dominio b WHERE b.ID = dominio.ID),
  TEMPO = (SELECT TEMPO FROM ben_dominio b WHERE b.ID = dominio.ID),
  OPORTUNIDADE = (SELECT OPORTUNIDADE FROM ben_dominio b WHERE b.ID = dominio.ID),
  MAX = (SELECT MAX FROM ben_dominio b WHERE b.ID = dominio.ID)
 WHERE ID IN (SELECT ID FROM ben_dominio);
DROP TABLE ben_dominio;


-- Races 1 to 13 and the templates: race word, ability flags, special qualities, traits
-- with numbers and bonus feats. Written by tools/regras/beneficios.py.
--
-- Each row names the race, creature, feat or template its id must hold; a different name
-- stops the build through the CHECKs of the temporary tables.

CREATE TEMP TABLE ben_raca (
  ID INTEGER PRIMARY KEY, RACA TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), RACIAL TEXT NOT NULL);
INSERT INTO ben_raca VALUES (1,'Humano',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 1 AND r.RACA = 'Humano'),'Humano');
INSERT INTO ben_raca VALUES (2,'Anão',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 2 AND r.RACA = 'Anão'),'Anão');
INSERT INTO ben_raca VALUES (3,'Elfo',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 3 AND r.RACA = 'Elfo'),'Elfo');
INSERT INTO ben_raca VALUES (4,'Gnomo',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 4 AND r.RACA = 'Gnomo'),'Gnomo');
INSERT INTO ben_raca VALUES (5,'Meio-Elfo',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 5 AND r.RACA = 'Meio-Elfo'),'Meio-Elfo');
INSERT INTO ben_raca VALUES (6,'Meio-Orc',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 6 AND r.RACA = 'Meio-Orc'),'Meio-Orc');
INSERT INTO ben_raca VALUES (7,'Halfling',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 7 AND r.RACA = 'Halfling'),'Halfling');
INSERT INTO ben_raca VALUES (8,'Dromita',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 8 AND r.RACA = 'Dromita'),'Dromita');
INSERT INTO ben_raca VALUES (9,'Duergar',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 9 AND r.RACA = 'Duergar'),'Anão Duergar');
INSERT INTO ben_raca VALUES (10,'Elan',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 10 AND r.RACA = 'Elan'),'Elan');
INSERT INTO ben_raca VALUES (11,'Meio-Gigante',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 11 AND r.RACA = 'Meio-Gigante'),'Meio-Gigante');
INSERT INTO ben_raca VALUES (12,'Maenad',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 12 AND r.RACA = 'Maenad'),'Maenad');
INSERT INTO ben_raca VALUES (13,'Xeph',(SELECT count(*) FROM raca r JOIN monstro m ON m.ID = r.ID_MON WHERE r.ID = 13 AND r.RACA = 'Xeph'),'Xeph');
-- The summary goes in front of the race creature's description.
UPDATE monstro SET DESCRICAO = (SELECT r.RACIAL FROM raca r WHERE r.ID_MON = monstro.ID AND r.ID IN (SELECT ID FROM ben_raca))
  || CASE WHEN coalesce(DESCRICAO, '') = '' THEN '' ELSE char(10) || DESCRICAO END
 WHERE ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE raca SET RACIAL = (SELECT RACIAL FROM ben_raca b WHERE b.ID = raca.ID) WHERE ID IN (SELECT ID FROM ben_raca);
UPDATE monstro SET RACIAL = (SELECT b.RACIAL FROM ben_raca b JOIN raca r ON r.ID = b.ID WHERE r.ID_MON = monstro.ID)
 WHERE ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
-- Adjustments flagged "S" are added to the character's scores.
UPDATE monstro SET FOR_MOD = 'S' WHERE coalesce(FORCA, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE monstro SET DES_MOD = 'S' WHERE coalesce(DESTREZA, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE monstro SET CON_MOD = 'S' WHERE coalesce(CONSTITUICAO, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE monstro SET INT_MOD = 'S' WHERE coalesce(INTELIGENCIA, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE monstro SET SAB_MOD = 'S' WHERE coalesce(SABEDORIA, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));
UPDATE monstro SET CAR_MOD = 'S' WHERE coalesce(CARISMA, 0) <> 0 AND ID IN (SELECT ID_MON FROM raca WHERE ID IN (SELECT ID FROM ben_raca));

-- Special qualities of the race creatures.
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9601, ID_MON, 'Q', 'Talento Adicional', NULL FROM raca WHERE ID = 1 AND RACA = 'Humano';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9602, ID_MON, 'Q', 'Perícias Adicionais', NULL FROM raca WHERE ID = 1 AND RACA = 'Humano';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9603, ID_MON, 'Q', 'Visão no Escuro', '18 m' FROM raca WHERE ID = 2 AND RACA = 'Anão';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9604, ID_MON, 'Q', 'Estabilidade', NULL FROM raca WHERE ID = 2 AND RACA = 'Anão';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9605, ID_MON, 'Q', 'Ligação com Pedras', NULL FROM raca WHERE ID = 2 AND RACA = 'Anão';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9606, ID_MON, 'Q', 'Familiaridade com Armas', 'Machado de Guerra Anão, Urgrosh Anão' FROM raca WHERE ID = 2 AND RACA = 'Anão';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9607, ID_MON, 'Q', 'Imunidade a Sono Mágico', NULL FROM raca WHERE ID = 3 AND RACA = 'Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9608, ID_MON, 'Q', 'Visão na Penumbra', NULL FROM raca WHERE ID = 3 AND RACA = 'Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9609, ID_MON, 'Q', 'Usar Armas Élficas', 'Espada Longa, Florete, Arcos' FROM raca WHERE ID = 3 AND RACA = 'Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9610, ID_MON, 'Q', 'Percepção de Portas Secretas', '1,5 m' FROM raca WHERE ID = 3 AND RACA = 'Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9611, ID_MON, 'Q', 'Visão na Penumbra', NULL FROM raca WHERE ID = 4 AND RACA = 'Gnomo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9612, ID_MON, 'Q', 'Familiaridade com Armas', 'Martelo Gnomo com Gancho' FROM raca WHERE ID = 4 AND RACA = 'Gnomo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9613, ID_MON, 'Q', 'Imunidade a Sono Mágico', NULL FROM raca WHERE ID = 5 AND RACA = 'Meio-Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9614, ID_MON, 'Q', 'Visão na Penumbra', NULL FROM raca WHERE ID = 5 AND RACA = 'Meio-Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9615, ID_MON, 'Q', 'Sangue Élfico', NULL FROM raca WHERE ID = 5 AND RACA = 'Meio-Elfo';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9616, ID_MON, 'Q', 'Visão no Escuro', '18 m' FROM raca WHERE ID = 6 AND RACA = 'Meio-Orc';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9617, ID_MON, 'Q', 'Sangue Orc', NULL FROM raca WHERE ID = 6 AND RACA = 'Meio-Orc';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9618, ID_MON, 'Q', 'Sorte Halfling', NULL FROM raca WHERE ID = 7 AND RACA = 'Halfling';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9619, ID_MON, 'Q', 'Faro', NULL FROM raca WHERE ID = 8 AND RACA = 'Dromita';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9620, ID_MON, 'Q', 'Quitina', NULL FROM raca WHERE ID = 8 AND RACA = 'Dromita';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9621, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 8 AND RACA = 'Dromita';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9622, ID_MON, 'Q', 'Visão no Escuro', '36 m' FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9623, ID_MON, 'Q', 'Imunidade a Paralisia', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9624, ID_MON, 'Q', 'Imunidade a Fantasmas', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9625, ID_MON, 'Q', 'Imunidade a Venenos', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9626, ID_MON, 'Q', 'Sensibilidade à Luz', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9627, ID_MON, 'Q', 'Estabilidade', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9628, ID_MON, 'Q', 'Ligação com Pedras', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9629, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 9 AND RACA = 'Duergar';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9630, ID_MON, 'Q', 'Resistência', NULL FROM raca WHERE ID = 10 AND RACA = 'Elan';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9631, ID_MON, 'Q', 'Resiliência', NULL FROM raca WHERE ID = 10 AND RACA = 'Elan';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9632, ID_MON, 'Q', 'Reposição', NULL FROM raca WHERE ID = 10 AND RACA = 'Elan';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9633, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 10 AND RACA = 'Elan';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9634, ID_MON, 'Q', 'Visão na Penumbra', NULL FROM raca WHERE ID = 11 AND RACA = 'Meio-Gigante';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9635, ID_MON, 'Q', 'Aclimatação ao Fogo', NULL FROM raca WHERE ID = 11 AND RACA = 'Meio-Gigante';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9636, ID_MON, 'Q', 'Corpo Poderoso', NULL FROM raca WHERE ID = 11 AND RACA = 'Meio-Gigante';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9637, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 11 AND RACA = 'Meio-Gigante';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9638, ID_MON, 'Q', 'Respiração Anfíbia', NULL FROM raca WHERE ID = 12 AND RACA = 'Maenad';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9639, ID_MON, 'Q', 'Ímpeto', NULL FROM raca WHERE ID = 12 AND RACA = 'Maenad';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9640, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 12 AND RACA = 'Maenad';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9641, ID_MON, 'Q', 'Visão no Escuro', '18 m' FROM raca WHERE ID = 13 AND RACA = 'Xeph';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9642, ID_MON, 'Q', 'Explosão de Velocidade', '3 m' FROM raca WHERE ID = 13 AND RACA = 'Xeph';
INSERT INTO especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) SELECT 9643, ID_MON, 'Q', 'Naturalmente Psiônico', NULL FROM raca WHERE ID = 13 AND RACA = 'Xeph';

-- Traits with numbers: class features of kind "RAC" taken with the race or template.
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2801,'Resistência dos Anões','resistencia dos anoes','Classe','RAC','<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2802,'Ódio Racial','odio racial','Classe','RAC','<BC>|<BTP>11|<AC>1|<TPA>ALL|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2803,'Treinamento Defensivo','treinamento defensivo','Classe','RAC','<BC>|<BTP>20|<CA>4|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2804,'Ligação com Pedras','ligacao com pedras','Classe','RAC','<BC>|<BTP>11|<PRC>42[2]|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2805,'Afinidade com Pedra e Metal','afinidade com pedra e metal','Classe','RAC','<BC>|<BTP>11|<PRC>6[2],38[2]|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2806,'Sentidos Élficos','sentidos elficos','Classe','RAC','<BF>|<BTP>11|<PRC>40[2],42[2],36[2]|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2807,'Resistência Élfica','resistencia elfica','Classe','RAC','<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2808,'Resistência dos Gnomos','resistencia dos gnomos','Classe','RAC','<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2809,'Sentidos dos Gnomos','sentidos dos gnomos','Classe','RAC','<BF>|<BTP>11|<PRC>40[2],38[2](Alquimia)|',1,0,0,0,NULL,NULL,NULL,1);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2810,'Afinidade com Ilusões','afinidade com ilusoes','Classe','RAC','<BF>|<CD>1|<ELE>Ilusão|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2811,'Sentidos Meio-Élficos','sentidos meio-elficos','Classe','RAC','<BF>|<BTP>11|<PRC>40[1],42[1],36[1],25[2],37[2]|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2812,'Agilidade Halfling','agilidade halfling','Classe','RAC','<BF>|<BTP>11|<PRC>28[2],44[2],32[2],40[2]|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2813,'Coragem Halfling','coragem halfling','Classe','RAC','<BC>|<BTP>9|<FORT>2|<REF>2|<VON>2|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2814,'Pontaria Halfling','pontaria halfling','Classe','RAC','<BF>|<BTP>11|<AC>1|<TPA>AAR|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2815,'Olhos Compostos','olhos compostos','Classe','RAC','<BF>|<BTP>11|<PRC>36[2]|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2816,'Quitina','quitina','Classe','RAC','<BF>|<BTP>43|<CA>3|',1,0,0,0,NULL,NULL,NULL,1);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2817,'Sentidos Duergar','sentidos duergar','Classe','RAC','<BF>|<BTP>11|<PRC>32[4],40[1],36[1]|',1,0,0,0,NULL,NULL,NULL,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2818,'Resistência Xeph','resistencia xeph','Classe','RAC','<BC>|<BTP>11|<FORT>1|<REF>1|<VON>1|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2819,'Explosão de Velocidade','explosao de velocidade','Classe','RAC','<BC>|<BTP>6|<MOV>0[MOV+3]|<DIA>3|[D-1]|',1,0,0,0,5,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2820,'Aclimatação ao Fogo','aclimatacao ao fogo','Classe','RAC','<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|',1,0,0,0,97,'Livre','0',0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,BENEFICIOS,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE,ID_ACAO,TEMPO,OPORTUNIDADE,AUTOMACAO) VALUES (2821,'Resistência Racial a Venenos','resistencia racial a venenos','Classe','RAC','<BC>|<BTP>11|<FORT>4|',1,0,0,0,97,'Livre','0',0);
CREATE TEMP TABLE tal_raca (
  ID INTEGER PRIMARY KEY, ID_MON INTEGER, ID_MOD INTEGER, ID_TAL INTEGER NOT NULL, TIPO TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO tal_raca VALUES (2801, 1, NULL, 1664, '<A><S>', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 1664 WHERE r.ID = 1 AND r.ID_MON = 1 AND r.RACA = 'Humano' AND t.TALENTO = 'Talento Adicional'));
INSERT INTO tal_raca VALUES (2802, (SELECT ID_MON FROM raca WHERE ID = 2), NULL, 2801, '<A>', (SELECT count(*) FROM raca WHERE ID = 2 AND RACA = 'Anão'));
INSERT INTO tal_raca VALUES (2803, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2801, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2804, (SELECT ID_MON FROM raca WHERE ID = 2), NULL, 2802, '<A>', (SELECT count(*) FROM raca WHERE ID = 2 AND RACA = 'Anão'));
INSERT INTO tal_raca VALUES (2805, (SELECT ID_MON FROM raca WHERE ID = 4), NULL, 2802, '<A>', (SELECT count(*) FROM raca WHERE ID = 4 AND RACA = 'Gnomo'));
INSERT INTO tal_raca VALUES (2806, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2802, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2807, (SELECT ID_MON FROM raca WHERE ID = 2), NULL, 2803, '<A>', (SELECT count(*) FROM raca WHERE ID = 2 AND RACA = 'Anão'));
INSERT INTO tal_raca VALUES (2808, (SELECT ID_MON FROM raca WHERE ID = 4), NULL, 2803, '<A>', (SELECT count(*) FROM raca WHERE ID = 4 AND RACA = 'Gnomo'));
INSERT INTO tal_raca VALUES (2809, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2803, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2810, (SELECT ID_MON FROM raca WHERE ID = 2), NULL, 2804, '<A>', (SELECT count(*) FROM raca WHERE ID = 2 AND RACA = 'Anão'));
INSERT INTO tal_raca VALUES (2811, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2804, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2812, (SELECT ID_MON FROM raca WHERE ID = 2), NULL, 2805, '<A>', (SELECT count(*) FROM raca WHERE ID = 2 AND RACA = 'Anão'));
INSERT INTO tal_raca VALUES (2813, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2805, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2814, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 2806, '<A>', (SELECT count(*) FROM raca WHERE ID = 3 AND RACA = 'Elfo'));
INSERT INTO tal_raca VALUES (2815, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 2807, '<A>', (SELECT count(*) FROM raca WHERE ID = 3 AND RACA = 'Elfo'));
INSERT INTO tal_raca VALUES (2816, (SELECT ID_MON FROM raca WHERE ID = 5), NULL, 2807, '<A>', (SELECT count(*) FROM raca WHERE ID = 5 AND RACA = 'Meio-Elfo'));
INSERT INTO tal_raca VALUES (2817, (SELECT ID_MON FROM raca WHERE ID = 4), NULL, 2808, '<A>', (SELECT count(*) FROM raca WHERE ID = 4 AND RACA = 'Gnomo'));
INSERT INTO tal_raca VALUES (2818, (SELECT ID_MON FROM raca WHERE ID = 4), NULL, 2809, '<A>', (SELECT count(*) FROM raca WHERE ID = 4 AND RACA = 'Gnomo'));
INSERT INTO tal_raca VALUES (2819, (SELECT ID_MON FROM raca WHERE ID = 4), NULL, 2810, '<A>', (SELECT count(*) FROM raca WHERE ID = 4 AND RACA = 'Gnomo'));
INSERT INTO tal_raca VALUES (2820, (SELECT ID_MON FROM raca WHERE ID = 5), NULL, 2811, '<A>', (SELECT count(*) FROM raca WHERE ID = 5 AND RACA = 'Meio-Elfo'));
INSERT INTO tal_raca VALUES (2821, (SELECT ID_MON FROM raca WHERE ID = 7), NULL, 2812, '<A>', (SELECT count(*) FROM raca WHERE ID = 7 AND RACA = 'Halfling'));
INSERT INTO tal_raca VALUES (2822, (SELECT ID_MON FROM raca WHERE ID = 7), NULL, 2813, '<A>', (SELECT count(*) FROM raca WHERE ID = 7 AND RACA = 'Halfling'));
INSERT INTO tal_raca VALUES (2823, (SELECT ID_MON FROM raca WHERE ID = 7), NULL, 2814, '<A>', (SELECT count(*) FROM raca WHERE ID = 7 AND RACA = 'Halfling'));
INSERT INTO tal_raca VALUES (2824, (SELECT ID_MON FROM raca WHERE ID = 8), NULL, 2815, '<A>', (SELECT count(*) FROM raca WHERE ID = 8 AND RACA = 'Dromita'));
INSERT INTO tal_raca VALUES (2825, (SELECT ID_MON FROM raca WHERE ID = 8), NULL, 2816, '<A>', (SELECT count(*) FROM raca WHERE ID = 8 AND RACA = 'Dromita'));
INSERT INTO tal_raca VALUES (2826, (SELECT ID_MON FROM raca WHERE ID = 9), NULL, 2817, '<A>', (SELECT count(*) FROM raca WHERE ID = 9 AND RACA = 'Duergar'));
INSERT INTO tal_raca VALUES (2827, (SELECT ID_MON FROM raca WHERE ID = 13), NULL, 2818, '<A>', (SELECT count(*) FROM raca WHERE ID = 13 AND RACA = 'Xeph'));
INSERT INTO tal_raca VALUES (2828, (SELECT ID_MON FROM raca WHERE ID = 13), NULL, 2819, '<A>', (SELECT count(*) FROM raca WHERE ID = 13 AND RACA = 'Xeph'));
INSERT INTO tal_raca VALUES (2829, (SELECT ID_MON FROM raca WHERE ID = 11), NULL, 2820, '<A>', (SELECT count(*) FROM raca WHERE ID = 11 AND RACA = 'Meio-Gigante'));
INSERT INTO tal_raca VALUES (2830, NULL, 28, 2821, '<A>', (SELECT count(*) FROM modelo WHERE ID = 28 AND MODELO = 'Meio-Celestial'));
INSERT INTO tal_raca VALUES (2831, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Espada Longa', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Espada Longa')));
INSERT INTO tal_raca VALUES (2832, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Florete', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Florete')));
INSERT INTO tal_raca VALUES (2833, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Arco Longo', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Arco Longo')));
INSERT INTO tal_raca VALUES (2834, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Arco Longo Composto', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Arco Longo Composto')));
INSERT INTO tal_raca VALUES (2835, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Arco Curto', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Arco Curto')));
INSERT INTO tal_raca VALUES (2836, (SELECT ID_MON FROM raca WHERE ID = 3), NULL, 277, '<A>Arco Curto Composto', (SELECT count(*) FROM raca r JOIN talento t ON t.ID = 277 WHERE r.ID = 3 AND r.RACA = 'Elfo' AND t.TALENTO = 'Usar Arma Comum' AND EXISTS (SELECT 1 FROM item WHERE SIMILAR = 'Arco Curto Composto')));
INSERT INTO tal_raca VALUES (2837, NULL, 7, 339, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 339 WHERE o.ID = 7 AND o.MODELO = 'Vampiro' AND t.TALENTO = 'Prontidão'));
INSERT INTO tal_raca VALUES (2838, NULL, 7, 397, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 397 WHERE o.ID = 7 AND o.MODELO = 'Vampiro' AND t.TALENTO = 'Reflexos de Combate'));
INSERT INTO tal_raca VALUES (2839, NULL, 7, 184, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 184 WHERE o.ID = 7 AND o.MODELO = 'Vampiro' AND t.TALENTO = 'Esquiva'));
INSERT INTO tal_raca VALUES (2840, NULL, 7, 265, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 265 WHERE o.ID = 7 AND o.MODELO = 'Vampiro' AND t.TALENTO = 'Iniciativa Aprimorada'));
INSERT INTO tal_raca VALUES (2841, NULL, 7, 275, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 275 WHERE o.ID = 7 AND o.MODELO = 'Vampiro' AND t.TALENTO = 'Reflexos Rápidos'));
INSERT INTO tal_raca VALUES (2842, NULL, 8, 265, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 265 WHERE o.ID = 8 AND o.MODELO = 'Esqueleto' AND t.TALENTO = 'Iniciativa Aprimorada'));
INSERT INTO tal_raca VALUES (2843, NULL, 9, 314, '<A>', (SELECT count(*) FROM modelo o JOIN talento t ON t.ID = 314 WHERE o.ID = 9 AND o.MODELO = 'Zumbi' AND t.TALENTO = 'Vitalidade'));
INSERT INTO monstro_tal (ID, ID_MON, ID_MOD, ID_TAL, TIPO) SELECT ID, ID_MON, ID_MOD, ID_TAL, TIPO FROM tal_raca;
DROP TABLE tal_raca;

-- Template bonuses the columns cannot hold, and spell resistance by hit dice.
CREATE TEMP TABLE ben_modelo (
  ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1), BENEFICIOS TEXT,
  SOMA INTEGER, TETO INTEGER);
INSERT INTO ben_modelo VALUES (1,'Abissal',(SELECT count(*) FROM modelo WHERE ID = 1 AND MODELO = 'Abissal'),NULL,5,25);
INSERT INTO ben_modelo VALUES (2,'Celestial',(SELECT count(*) FROM modelo WHERE ID = 2 AND MODELO = 'Celestial'),NULL,5,25);
INSERT INTO ben_modelo VALUES (4,'Fantasma',(SELECT count(*) FROM modelo WHERE ID = 4 AND MODELO = 'Fantasma'),'<BF>|<BTP>11|<PRC>29[8],40[8],42[8],36[8]|',NULL,NULL);
INSERT INTO ben_modelo VALUES (6,'Lich',(SELECT count(*) FROM modelo WHERE ID = 6 AND MODELO = 'Lich'),'<BF>|<BTP>11|<PRC>29[8],40[8],32[8],42[8],45[8],36[8]|',NULL,NULL);
INSERT INTO ben_modelo VALUES (7,'Vampiro',(SELECT count(*) FROM modelo WHERE ID = 7 AND MODELO = 'Vampiro'),'<BF>|<BTP>11|<PRC>7[8],29[8],40[8],32[8],42[8],45[8],36[8]|',NULL,NULL);
INSERT INTO ben_modelo VALUES (27,'Meio-Abissal',(SELECT count(*) FROM modelo WHERE ID = 27 AND MODELO = 'Meio-Abissal'),NULL,10,35);
INSERT INTO ben_modelo VALUES (28,'Meio-Celestial',(SELECT count(*) FROM modelo WHERE ID = 28 AND MODELO = 'Meio-Celestial'),NULL,10,35);
UPDATE modelo SET BENEFICIOS = (SELECT BENEFICIOS FROM ben_modelo b WHERE b.ID = modelo.ID)
 WHERE ID IN (SELECT ID FROM ben_modelo WHERE BENEFICIOS IS NOT NULL);
CREATE TEMP TABLE dv_rm AS
WITH RECURSIVE dv(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM dv WHERE N < 40)
SELECT d.ID_MOD, max(d.DV_I, dv.N) AS DV_I,
       CASE WHEN dv.N + b.SOMA >= b.TETO THEN d.DV_F ELSE dv.N END AS DV_F,
       d.ND, min(dv.N + b.SOMA, b.TETO) AS RM, d.RD, d.RD_TIPO, d.ID_HSM, d.QTD_DIA, d.AQ,
       d.QUAL_ESP, d.COMPLEMENTO, d.NOME
  FROM modelo_dv d JOIN ben_modelo b ON b.ID = d.ID_MOD JOIN dv ON dv.N BETWEEN d.DV_I AND d.DV_F
 WHERE b.SOMA IS NOT NULL AND (dv.N + b.SOMA <= b.TETO OR dv.N = max(d.DV_I, b.TETO - b.SOMA))
 ORDER BY d.ID_MOD, dv.N;
DELETE FROM modelo_dv WHERE ID_MOD IN (SELECT ID FROM ben_modelo WHERE SOMA IS NOT NULL);
INSERT INTO modelo_dv (ID_MOD, DV_I, DV_F, ND, RM, RD, RD_TIPO, ID_HSM, QTD_DIA, AQ, QUAL_ESP, COMPLEMENTO, NOME)
  SELECT * FROM dv_rm;
DROP TABLE dv_rm;
DROP TABLE ben_modelo;


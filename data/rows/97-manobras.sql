-- Martial manoeuvres and stances of our own rules. Written by tools/regras/manobras.py:
-- change the table there and run it again.
--
-- Disciplines and classes are named with their ids; a renamed or moved row stops the build
-- through the CHECK of the temporary tables.

CREATE TEMP TABLE manobra_guarda (TABELA TEXT, ID INTEGER, NOME TEXT, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO manobra_guarda VALUES ('escola',11,'Coração de Ferro',(SELECT count(*) FROM escola WHERE ID = 11 AND ESCOLA = 'Coração de Ferro'));
INSERT INTO manobra_guarda VALUES ('escola',12,'Corvo Branco',(SELECT count(*) FROM escola WHERE ID = 12 AND ESCOLA = 'Corvo Branco'));
INSERT INTO manobra_guarda VALUES ('escola',13,'Dragão de Pedra',(SELECT count(*) FROM escola WHERE ID = 13 AND ESCOLA = 'Dragão de Pedra'));
INSERT INTO manobra_guarda VALUES ('escola',14,'Espírito Devotado',(SELECT count(*) FROM escola WHERE ID = 14 AND ESCOLA = 'Espírito Devotado'));
INSERT INTO manobra_guarda VALUES ('escola',15,'Garra de Tigre',(SELECT count(*) FROM escola WHERE ID = 15 AND ESCOLA = 'Garra de Tigre'));
INSERT INTO manobra_guarda VALUES ('escola',16,'Mão Sombria',(SELECT count(*) FROM escola WHERE ID = 16 AND ESCOLA = 'Mão Sombria'));
INSERT INTO manobra_guarda VALUES ('escola',17,'Mente Diamantina',(SELECT count(*) FROM escola WHERE ID = 17 AND ESCOLA = 'Mente Diamantina'));
INSERT INTO manobra_guarda VALUES ('escola',18,'Sol Poente',(SELECT count(*) FROM escola WHERE ID = 18 AND ESCOLA = 'Sol Poente'));
INSERT INTO manobra_guarda VALUES ('escola',19,'Vento Desértico',(SELECT count(*) FROM escola WHERE ID = 19 AND ESCOLA = 'Vento Desértico'));
INSERT INTO manobra_guarda VALUES ('classe',426,'Cruzado',(SELECT count(*) FROM classe WHERE ID = 426 AND CLASSE = 'Cruzado'));
INSERT INTO manobra_guarda VALUES ('classe',427,'Lâmina de Guerra',(SELECT count(*) FROM classe WHERE ID = 427 AND CLASSE = 'Lâmina de Guerra'));
INSERT INTO manobra_guarda VALUES ('classe',428,'Sábio da Espada',(SELECT count(*) FROM classe WHERE ID = 428 AND CLASSE = 'Sábio da Espada'));
INSERT INTO manobra_guarda VALUES ('acoes',47,'Poderes Marciais',(SELECT count(*) FROM acoes WHERE ID = 47 AND ACAO = 'Poderes Marciais'));
-- No name may be taken already: the pages look manoeuvres up by name.
INSERT INTO manobra_guarda SELECT 'magias', NULL, MAGIA, 1 - count(*) FROM magias WHERE MAGIA IN ('Corte Firme','Aparar de Ferro','Vontade de Aço','Guarda do Coração de Ferro','Grito de Comando','Bico do Corvo','Asas Protetoras','Voo em Formação','Punho da Montanha','Raízes de Granito','Tremor de Pedra','Pés de Pedra','Golpe Justo','Amparo da Fé','Chama Votiva','Vigília Sagrada','Salto do Tigre','Fúria Selvagem','Dilacerar','Espreita do Predador','Lâmina Velada','Passo Sombrio','Toque Sombrio','Manto de Penumbra','Reflexo Cristalino','Pensamento Cortante','Foco Claro','Mente Serena','Desviar Investida','Arremesso do Crepúsculo','Equilíbrio do Ocaso','Raiz do Entardecer','Lâmina Ardente','Passo Veloz','Leque de Chamas','Aura do Deserto') GROUP BY MAGIA;
DROP TABLE manobra_guarda;

INSERT INTO magias (MAGIA,BUSCA,FILTRO,ID_ESC,ELEMENTO_TIPO,FORMULACAO,ALCANCE,AEA_DESC,AEA_FIXO,AEA_NUM,AEA_NIV,DUR_DESC,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,TESTE,EFEITO,RESUMO,DESCRICAO,BENEFICIOS,AUTOMACAO,ID_FON,NIVEL) VALUES
('Corte Firme','corte firme','Manobra',11,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Um golpe medido, sem desperdício de força','Um golpe medido, sem desperdício de força: faça um ataque corpo a corpo; se acertar, causa 2d6 pontos de dano adicionais.',NULL,'2',3,1),
('Aparar de Ferro','aparar de ferro','Manobra',11,'Contra-ataque','1 Ação Imediata','Corpo a corpo','Um ataque corpo a corpo contra você',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Quando um ataque corpo a corpo o atingiria, faça um teste de ataque oposto ao do atacante; se o seu resultado for maior, o ataque é desviado e não causa dano','Quando um ataque corpo a corpo o atingiria, faça um teste de ataque oposto ao do atacante; se o seu resultado for maior, o ataque é desviado e não causa dano.',NULL,'2',3,2),
('Vontade de Aço','vontade de aço','Manobra',11,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'A concentração do guerreiro afia cada movimento','A concentração do guerreiro afia cada movimento: até o fim do turno, recebe +4 de bônus de competência nos ataques corpo a corpo.','<BC>|<BTP>6|<AC>4|<ALV>0|','0',3,3),
('Guarda do Coração de Ferro','guarda do coração de ferro','Manobra',11,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'A arma permanece sempre entre você e o inimigo','A arma permanece sempre entre você e o inimigo: enquanto mantiver esta postura, recebe +1 de bônus de esquiva na CA.','<BC>|<BTP>20|<CA>1|<ALV>0|','0',3,1),
('Grito de Comando','grito de comando','Manobra',12,'Impulso','1 Ação Rápida','9 m','Aliados a até 9 m que possam ouvi-lo',NULL,NULL,NULL,'Rod $',NULL,'1','1',3,NULL,NULL,'Uma ordem breve coordena o grupo','Uma ordem breve coordena o grupo: os aliados recebem +1 de bônus de moral nos ataques por uma rodada a cada nível de iniciador (máximo 3).','<BC>|<BTP>9|<AC>1|<ALV>1|','0',3,1),
('Bico do Corvo','bico do corvo','Manobra',12,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Um ataque que abre a guarda do inimigo','Um ataque que abre a guarda do inimigo: se acertar, um aliado adjacente ao alvo pode fazer um ataque corpo a corpo imediato contra ele.',NULL,'2',3,2),
('Asas Protetoras','asas protetoras','Manobra',12,'Contra-ataque','1 Ação Imediata','Corpo a corpo','Um aliado adjacente',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'Você interpõe a sua arma diante do golpe destinado a um companheiro','Você interpõe a sua arma diante do golpe destinado a um companheiro: o aliado recebe +4 de bônus de intuição na CA contra esse ataque.','<BC>|<BTP>8|<CA>4|<ALV>1|','0',3,3),
('Voo em Formação','voo em formação','Manobra',12,'Postura','1 Ação Rápida','3 m','Aliados a até 3 m',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'O grupo luta como uma só ave','O grupo luta como uma só ave: enquanto mantiver esta postura, os aliados a até 3 m recebem +1 de bônus de moral nos ataques.','<BC>|<BTP>9|<AC>1|<ALV>1|','1',3,1),
('Punho da Montanha','punho da montanha','Manobra',13,'Golpe','1 Ação','Corpo a corpo','Uma criatura ou objeto',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Um golpe pesado como a rocha que cai','Um golpe pesado como a rocha que cai: faça um ataque corpo a corpo; se acertar, causa 2d6 pontos de dano adicionais e ignora a redução de dano do alvo.',NULL,'2',3,1),
('Raízes de Granito','raízes de granito','Manobra',13,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'Você finca os pés no chão','Você finca os pés no chão: até o início do próximo turno, recebe +2 de bônus de competência nos testes de Fortitude.','<BC>|<BTP>6|<FORT>2|<ALV>0|','0',3,2),
('Tremor de Pedra','tremor de pedra','Manobra',13,'Golpe','1 Ação','Corpo a corpo','Criaturas num raio de 3 m de você',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,'Ref','Anula','Você golpeia o chão com a arma e a terra estremece','Você golpeia o chão com a arma e a terra estremece: cada criatura no raio que estiver em contato com o solo faz um teste de Reflexos (CD 13 + modificador de Força) ou fica caída.',NULL,'2',3,3),
('Pés de Pedra','pés de pedra','Manobra',13,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'A pele endurece como pedra enquanto você não sair do lugar','A pele endurece como pedra enquanto você não sair do lugar: recebe +1 de bônus na armadura natural. Mover-se mais de 1,5 m encerra a postura.','<BC>|<BTP>43|<CA>1|<ALV>0|','1',3,1),
('Golpe Justo','golpe justo','Manobra',14,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'A sua devoção guia a arma','A sua devoção guia a arma: se o ataque acertar, um aliado a até 3 m recupera 2d6 pontos de vida.',NULL,'2',3,1),
('Amparo da Fé','amparo da fé','Manobra',14,'Contra-ataque','1 Ação Imediata','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'Quando precisar de um teste de resistência, a fé o sustenta','Quando precisar de um teste de resistência, a fé o sustenta: recebe +4 de bônus de resistência nesse teste.','<BC>|<BTP>12|<FORT>4|<REF>4|<VON>4|<ALV>0|','0',3,2),
('Chama Votiva','chama votiva','Manobra',14,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'A arma brilha com a luz da sua causa','A arma brilha com a luz da sua causa: até o fim do turno, os seus ataques corpo a corpo causam 2 pontos de dano sagrado adicionais.','<BC>|<BTP>13|<DN>2|<ALV>0|','0',3,3),
('Vigília Sagrada','vigília sagrada','Manobra',14,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'Você permanece atento como um guardião de templo','Você permanece atento como um guardião de templo: enquanto mantiver esta postura, recebe +1 de bônus sagrado em todos os testes de resistência.','<BC>|<BTP>13|<FORT>1|<REF>1|<VON>1|<ALV>0|','0',3,1),
('Salto do Tigre','salto do tigre','Manobra',15,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Faça um teste de Saltar e um ataque corpo a corpo ao fim do salto; se o teste alcançar CD 20, o ataque causa 1d6 pontos de dano adicionais','Faça um teste de Saltar e um ataque corpo a corpo ao fim do salto; se o teste alcançar CD 20, o ataque causa 1d6 pontos de dano adicionais.',NULL,'2',3,1),
('Fúria Selvagem','fúria selvagem','Manobra',15,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'Um rugido e os golpes ganham peso','Um rugido e os golpes ganham peso: até o fim do turno, os seus ataques corpo a corpo causam +2 de dano.','<BC>|<BTP>6|<DN>2|<ALV>0|','0',3,2),
('Dilacerar','dilacerar','Manobra',15,'Golpe','Rodada','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Com uma arma em cada mão, você ataca duas vezes o mesmo alvo; se os dois ataques acertarem, o alvo sofre 2d6 pontos de dano adicionais','Com uma arma em cada mão, você ataca duas vezes o mesmo alvo; se os dois ataques acertarem, o alvo sofre 2d6 pontos de dano adicionais.',NULL,'2',3,3),
('Espreita do Predador','espreita do predador','Manobra',15,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'Agachado como um felino, você está pronto para saltar','Agachado como um felino, você está pronto para saltar: recebe +4 de bônus de competência nos testes de Saltar.','<BC>|<BTP>6|<PRC>44[4]|<ALV>0|','0',3,1),
('Lâmina Velada','lâmina velada','Manobra',16,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'A arma some nas sombras antes de atingir','A arma some nas sombras antes de atingir: o alvo fica desprevenido contra este ataque.',NULL,'2',3,1),
('Passo Sombrio','passo sombrio','Manobra',16,'Impulso','1 Ação Rápida','Pessoal','Você, até $ m',NULL,'3','1','Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Você entra numa sombra e sai de outra','Você entra numa sombra e sai de outra: teleporta-se até 3 m por nível de iniciador para um ponto em penumbra que possa ver.',NULL,'2',3,2),
('Toque Sombrio','toque sombrio','Manobra',16,'Golpe','1 Ação','Toque','Uma criatura viva',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,'Fort','Anula','Um ataque de toque corpo a corpo que drena o vigor','Um ataque de toque corpo a corpo que drena o vigor: o alvo sofre 1d4 pontos de dano temporário de Força, a menos que passe num teste de Fortitude (CD 13 + modificador de Sabedoria).',NULL,'2',3,3),
('Manto de Penumbra','manto de penumbra','Manobra',16,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'As sombras se prendem ao seu corpo','As sombras se prendem ao seu corpo: enquanto mantiver esta postura, recebe +4 de bônus de circunstância nos testes de Esconder-se.','<BC>|<BTP>25|<PRC>29[4]|<ALV>0|','0',3,1),
('Reflexo Cristalino','reflexo cristalino','Manobra',17,'Contra-ataque','1 Ação Imediata','Pessoal','Você',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Quando precisar de um teste de Reflexos, faça em seu lugar um teste de Concentração e use o resultado','Quando precisar de um teste de Reflexos, faça em seu lugar um teste de Concentração e use o resultado.',NULL,'2',3,1),
('Pensamento Cortante','pensamento cortante','Manobra',17,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,'Von','Anula','Um golpe preciso no instante em que o inimigo hesita','Um golpe preciso no instante em que o inimigo hesita: se acertar, o alvo fica atordoado por 1 rodada, a menos que passe num teste de Vontade (CD 12 + modificador de Sabedoria).',NULL,'2',3,2),
('Foco Claro','foco claro','Manobra',17,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'O tempo parece correr devagar','O tempo parece correr devagar: até o fim do turno, recebe +4 de bônus de intuição na iniciativa e nos testes de Reflexos.','<BC>|<BTP>8|<INI>4|@<BC>|<BTP>8|<REF>4|<ALV>0|','1',3,3),
('Mente Serena','mente serena','Manobra',17,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'Nenhum pensamento alheio perturba a sua calma','Nenhum pensamento alheio perturba a sua calma: enquanto mantiver esta postura, recebe +2 de bônus de intuição nos testes de Vontade.','<BC>|<BTP>8|<VON>2|<ALV>0|','0',3,1),
('Desviar Investida','desviar investida','Manobra',18,'Contra-ataque','1 Ação Imediata','Corpo a corpo','Uma criatura que o ataque em investida',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'Faça um teste de Equilíbrio oposto ao ataque do inimigo em investida; se vencer, o ataque erra e o inimigo continua 1,5 m além de você','Faça um teste de Equilíbrio oposto ao ataque do inimigo em investida; se vencer, o ataque erra e o inimigo continua 1,5 m além de você.',NULL,'2',3,1),
('Arremesso do Crepúsculo','arremesso do crepúsculo','Manobra',18,'Golpe','1 Ação','Corpo a corpo','Uma criatura até uma categoria de tamanho maior',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,'Ref','Anula','Você segura o inimigo e usa o próprio peso dele','Você segura o inimigo e usa o próprio peso dele: se acertar um ataque de toque, o alvo é arremessado 3 m e fica caído, a menos que passe num teste de Reflexos (CD 12 + modificador de Sabedoria).',NULL,'2',3,2),
('Equilíbrio do Ocaso','equilíbrio do ocaso','Manobra',18,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'O seu corpo gira para longe dos golpes','O seu corpo gira para longe dos golpes: até o início do próximo turno, recebe +2 de bônus de esquiva na CA.','<BC>|<BTP>20|<CA>2|<ALV>0|','0',3,3),
('Raiz do Entardecer','raiz do entardecer','Manobra',18,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'Você se move pouco e responde a cada empurrão','Você se move pouco e responde a cada empurrão: enquanto mantiver esta postura, recebe +1 de bônus de competência nos testes de Reflexos.','<BC>|<BTP>6|<REF>1|<ALV>0|','0',3,1),
('Lâmina Ardente','lâmina ardente','Manobra',19,'Golpe','1 Ação','Corpo a corpo','Uma criatura',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,NULL,NULL,'A arma se envolve em chamas por um instante','A arma se envolve em chamas por um instante: se o ataque acertar, causa 1d6 pontos de dano de fogo adicionais.',NULL,'2',3,1),
('Passo Veloz','passo veloz','Manobra',19,'Impulso','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Rod 1',NULL,NULL,NULL,NULL,NULL,NULL,'Você se move como o vento entre as dunas','Você se move como o vento entre as dunas: até o início do próximo turno, recebe +2 de bônus de competência nos testes de Reflexos.','<BC>|<BTP>6|<REF>2|<ALV>0|','0',3,2),
('Leque de Chamas','leque de chamas','Manobra',19,'Golpe','1 Ação','4,5 m','Cone de 4,5 m',NULL,NULL,NULL,'Inst',NULL,NULL,NULL,NULL,'Ref','Reduz','Um giro da arma espalha fogo à sua frente','Um giro da arma espalha fogo à sua frente: as criaturas no cone sofrem 2d6 pontos de dano de fogo; um teste de Reflexos (CD 13 + modificador de Sabedoria) reduz o dano à metade.',NULL,'2',3,3),
('Aura do Deserto','aura do deserto','Manobra',19,'Postura','1 Ação Rápida','Pessoal','Você',NULL,NULL,NULL,'Perm',NULL,NULL,NULL,NULL,NULL,NULL,'O ar ao seu redor arde como o meio-dia no deserto','O ar ao seu redor arde como o meio-dia no deserto: enquanto mantiver esta postura, os seus ataques corpo a corpo causam +1 de dano.','<BC>|<BTP>6|<DN>1|<ALV>0|','1',3,1);

-- Each manoeuvre is on the list of every martial class whose disciplines hold it, at its level.
INSERT INTO magias_cla (ID_MAG, ID_CLA, NIVEL) VALUES
((SELECT ID FROM magias WHERE MAGIA = 'Corte Firme' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Aparar de Ferro' AND FILTRO = 'Manobra'),427,2),
((SELECT ID FROM magias WHERE MAGIA = 'Vontade de Aço' AND FILTRO = 'Manobra'),427,3),
((SELECT ID FROM magias WHERE MAGIA = 'Guarda do Coração de Ferro' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Grito de Comando' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Grito de Comando' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Bico do Corvo' AND FILTRO = 'Manobra'),426,2),
((SELECT ID FROM magias WHERE MAGIA = 'Bico do Corvo' AND FILTRO = 'Manobra'),427,2),
((SELECT ID FROM magias WHERE MAGIA = 'Asas Protetoras' AND FILTRO = 'Manobra'),426,3),
((SELECT ID FROM magias WHERE MAGIA = 'Asas Protetoras' AND FILTRO = 'Manobra'),427,3),
((SELECT ID FROM magias WHERE MAGIA = 'Voo em Formação' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Voo em Formação' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Punho da Montanha' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Punho da Montanha' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Punho da Montanha' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Raízes de Granito' AND FILTRO = 'Manobra'),426,2),
((SELECT ID FROM magias WHERE MAGIA = 'Raízes de Granito' AND FILTRO = 'Manobra'),427,2),
((SELECT ID FROM magias WHERE MAGIA = 'Raízes de Granito' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Tremor de Pedra' AND FILTRO = 'Manobra'),426,3),
((SELECT ID FROM magias WHERE MAGIA = 'Tremor de Pedra' AND FILTRO = 'Manobra'),427,3),
((SELECT ID FROM magias WHERE MAGIA = 'Tremor de Pedra' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Pés de Pedra' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Pés de Pedra' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Pés de Pedra' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Golpe Justo' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Amparo da Fé' AND FILTRO = 'Manobra'),426,2),
((SELECT ID FROM magias WHERE MAGIA = 'Chama Votiva' AND FILTRO = 'Manobra'),426,3),
((SELECT ID FROM magias WHERE MAGIA = 'Vigília Sagrada' AND FILTRO = 'Manobra'),426,1),
((SELECT ID FROM magias WHERE MAGIA = 'Salto do Tigre' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Salto do Tigre' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Fúria Selvagem' AND FILTRO = 'Manobra'),427,2),
((SELECT ID FROM magias WHERE MAGIA = 'Fúria Selvagem' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Dilacerar' AND FILTRO = 'Manobra'),427,3),
((SELECT ID FROM magias WHERE MAGIA = 'Dilacerar' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Espreita do Predador' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Espreita do Predador' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Lâmina Velada' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Passo Sombrio' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Toque Sombrio' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Manto de Penumbra' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Reflexo Cristalino' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Reflexo Cristalino' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Pensamento Cortante' AND FILTRO = 'Manobra'),427,2),
((SELECT ID FROM magias WHERE MAGIA = 'Pensamento Cortante' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Foco Claro' AND FILTRO = 'Manobra'),427,3),
((SELECT ID FROM magias WHERE MAGIA = 'Foco Claro' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Mente Serena' AND FILTRO = 'Manobra'),427,1),
((SELECT ID FROM magias WHERE MAGIA = 'Mente Serena' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Desviar Investida' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Arremesso do Crepúsculo' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Equilíbrio do Ocaso' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Raiz do Entardecer' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Lâmina Ardente' AND FILTRO = 'Manobra'),428,1),
((SELECT ID FROM magias WHERE MAGIA = 'Passo Veloz' AND FILTRO = 'Manobra'),428,2),
((SELECT ID FROM magias WHERE MAGIA = 'Leque de Chamas' AND FILTRO = 'Manobra'),428,3),
((SELECT ID FROM magias WHERE MAGIA = 'Aura do Deserto' AND FILTRO = 'Manobra'),428,1);

-- The class feature that lets the three classes take up a stance they know.
INSERT INTO talento (TALENTO, BUSCA, TIPO, TP, BENEFICIOS, DESCRICAO, RESUMO, ID_FON, ID_ACAO, TEMPO, OPORTUNIDADE, AUTOMACAO)
VALUES ('Postura Marcial', 'postura marcial', 'Classe', 'CLA', '<BC>|<MTT>Postura|',
        'Com uma ação rápida, você assume uma das posturas marciais que conhece, das suas disciplinas e de nível até a metade do seu nível de iniciador (arredondado para cima). A postura dura até você escolher outra ou ficar indefeso.',
        'Assume uma postura marcial conhecida.', 3, 47, 'Rápida', '0', 0);
INSERT INTO classe_niv_tal (ID_CLA, NIVEL, ID_TAL)
SELECT c.ID, 1, (SELECT ID FROM talento WHERE TALENTO = 'Postura Marcial' AND TIPO = 'Classe') FROM classe c WHERE c.ID IN (426, 427, 428);

-- Bonus types, martial disciplines, skill, domains, spells, item abilities and materials
-- the engines name by id that the open rules do not carry.

INSERT INTO bonus (ID,BONUS,ABREV,SURPRESA,TOQUE,ACUMULA) VALUES
(4,'Natural Melhoria','NTM','1','0','0'),
(15,'Merito','MER','1','1','1'),
(18,'Circunstância Disfarce','DIS','1','1','0'),
(21,'Circunstância Equipamento','EQP','1','1','0'),
(24,'Circunstância Movimento','MOV','1','1','0'),
(25,'Circunstância Outras','OUT','1','1','1'),
(27,'Circunstância Posição','POS','1','1','0'),
(28,'Circunstância Visão','VER','1','1','0'),
(29,'Dano ou Bônus Temporário','DBT','1','1','1'),
(30,'Inimigo Predileto','PRE','1','1','0'),
(31,'Percepção','PER','1','1','0'),
(32,'Velocidade','VEL','1','1','0'),
(42,'Não Cumulativo','NCL','1','1','0');

INSERT INTO escola (ID,ESCOLA,BUSCA,TIPO,ID_FON,DESCRICAO) VALUES
(11,'Coração de Ferro','coracao de ferro','Disciplina Marcial',3,'Disciplina da perícia marcial pura: golpes precisos e defesas de quem vive pela espada.'),
(12,'Corvo Branco','corvo branco','Disciplina Marcial',3,'Disciplina do comando no campo de batalha: manobras que inspiram e coordenam os aliados.'),
(13,'Dragão de Pedra','dragao de pedra','Disciplina Marcial',3,'Disciplina da força e da firmeza: golpes esmagadores desferidos com os pés no chão.'),
(14,'Espírito Devotado','espirito devotado','Disciplina Marcial',3,'Disciplina da fé em combate: manobras que protegem aliados e punem os inimigos da causa.'),
(15,'Garra de Tigre','garra de tigre','Disciplina Marcial',3,'Disciplina da ferocidade: saltos e golpes selvagens, muitas vezes com duas armas.'),
(16,'Mão Sombria','mao sombria','Disciplina Marcial',3,'Disciplina do engano e das sombras: golpes furtivos e passos pelas trevas.'),
(17,'Mente Diamantina','mente diamantina','Disciplina Marcial',3,'Disciplina da concentração: reações rápidas e ataques que exploram a percepção.'),
(18,'Sol Poente','sol poente','Disciplina Marcial',3,'Disciplina do equilíbrio: usa a força do oponente contra ele com arremessos e desvios.'),
(19,'Vento Desértico','vento desertico','Disciplina Marcial',3,'Disciplina do fogo e do movimento: manobras velozes envoltas em chamas.');

INSERT INTO pericias (ID,PERICIA,ATRIBUTO,SEM_GRAD,PENARD,BUSCA,ID_FON,DESCRICAO,TEMPO,OPORTUNIDADE,SUBTIPO) VALUES
(52,'Conhecimento (Outro)','INTELIGENCIA',1,NULL,'conhecimento (outro)',1,'Conhecimento de um campo que as demais perícias de Conhecimento não cobrem; o campo é escrito como especialidade (por exemplo: Culinária, Heráldica, Astronomia). CD 10 para perguntas fáceis, 15 para básicas e 20 a 30 para difíceis. Só pode ser usada com graduação.','Nenhuma ação','0','1');

INSERT INTO dominio (ID,DOMINIO,BUSCA,ID_FON,DESCRICAO,TEMPO,OPORTUNIDADE,MAX,AUTOMACAO) VALUES
(96,'Fortuna','fortuna',3,'Poderes Concedidos: uma vez por dia, ao falhar num teste de d20, você pode rolar de novo e ficar com o novo resultado, que deve ser aceito mesmo se for pior.
Magias: 1 Proteção contra o Mal; 2 Ajuda; 3 Proteção contra Elementos; 4 Movimentação Livre; 5 Interromper Efeito; 6 Mente em Branco; 7 Repulsão; 8 Mente em Branco; 9 Milagre.','Livre','0','1',2),
(124,'Corrompida','corrompida',3,'Lista das magias corrompidas: magias malignas cujo preço é pago com o corpo do conjurador (dano de atributo ou mácula). Só conjuradores com o talento Magia Corrompida podem prepará-las.',NULL,NULL,NULL,NULL);

INSERT INTO magias (ID,MAGIA,BUSCA,FILTRO,ID_ESC,TESTE,RM,FORMULACAO,COMP_V,COMP_G,COMP_M,COMP_F,COMP_FD,ALCANCE,RESUMO,DESCRICAO,ID_FON,ELEMENTO_TIPO,DUR_DESC,DUR_FIXO,DUR_NUM,DUR_NIV,NIVEL) VALUES
(12,'Aniquilar o Mal','aniquilar o mal','Buff',5,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Toque','Enquanto ativa, os ataques do alvo causam +200 de dano contra criaturas más.','Você consagra as armas de um aliado contra o mal. Enquanto a magia durar, as jogadas de dano do alvo contra criaturas de tendência má recebem +200.',3,'Bem','Rod $','1',NULL,NULL,9),
(23,'Forma Animal Menor','forma animal menor','Metamorfose',8,NULL,'Não','1 Ação Padrão','1','1','1',NULL,NULL,'Pessoal','Assume a forma de um animal Pequeno ou Médio.','Você assume a forma de um animal de tamanho Pequeno ou Médio, com as suas habilidades físicas. Ao assumir a nova forma você recupera pontos de vida como se tivesse descansado uma noite.',3,NULL,'Min $',NULL,'1','1',2),
(262,'Forma de Dragão','forma de dragao','Metamorfose',8,NULL,'Não','1 Ação Padrão','1','1','1',NULL,NULL,'Pessoal','Assume a forma de um dragão jovem.','Você assume a forma de um dragão jovem Grande, ganhando sopro, voo e armas naturais. Ao assumir a nova forma você recupera pontos de vida como se tivesse descansado uma noite.',3,NULL,'Min $',NULL,'1','1',7),
(375,'Forma Monstruosa','forma monstruosa','Metamorfose',8,NULL,'Não','1 Ação Padrão','1','1','1',NULL,NULL,'Pessoal','Assume a forma de uma besta mágica ou aberração.','Você assume a forma de uma besta mágica ou aberração de até 6 DV. Ao assumir a nova forma você recupera pontos de vida como se tivesse descansado uma noite.',3,NULL,'Min $',NULL,'1','1',5),
(376,'Forma Monstruosa Maior','forma monstruosa maior','Metamorfose',8,NULL,'Não','1 Ação Padrão','1','1','1',NULL,NULL,'Pessoal','Assume a forma de uma criatura monstruosa poderosa.','Você assume a forma de uma besta mágica, aberração ou gigante de até 12 DV. Ao assumir a nova forma você recupera pontos de vida como se tivesse descansado uma noite.',3,NULL,'Min $',NULL,'1','1',8),
(1620,'Forma Elemental','forma elemental','Metamorfose',8,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Pessoal','Assume a forma de um elemental.','Você assume a forma de um elemental Pequeno, Médio ou Grande de ar, terra, fogo ou água. Ao assumir a nova forma você recupera pontos de vida como se tivesse descansado uma noite.',3,NULL,'Min $',NULL,'1','1',6),
(613,'Alterar Tamanho','alterar tamanho','Metamorfose',8,'Fort','Sim','1 Ação Padrão','1','1','1',NULL,NULL,'Toque','Diminui (Abreviar Forma) ou aumenta (Agigantar) o tamanho do alvo em até três categorias.','O alvo diminui (Abreviar Forma) ou aumenta (Agigantar) uma, duas ou três categorias de tamanho, com as mudanças de Força, Destreza, espaço e alcance do novo tamanho.',3,NULL,'Min $',NULL,'1','1',5),
(786,'Fortalecer Expulsão','fortalecer expulsao','Buff',1,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Pessoal','+4 nos testes de expulsão.','Você invoca a sua divindade para reforçar a sua presença contra os mortos-vivos. Enquanto ativa, os testes de expulsar ou fascinar mortos-vivos recebem +4.',3,NULL,'Min $',NULL,'1','1',1),
(1651,'Luz Contra os Mortos','luz contra os mortos','Buff',5,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Pessoal','+4 nos testes de expulsão.','Uma aura de luz sagrada envolve você e intimida os mortos-vivos. Enquanto ativa, os testes de expulsar ou fascinar mortos-vivos recebem +4.',3,'Luz','Min $',NULL,'1','1',2),
(919,'Ressurgimento','ressurgimento','Buff',1,NULL,'Sim','1 Ação Padrão','1','1',NULL,NULL,'1','Toque','O alvo repete um teste de resistência fracassado.','O alvo pode repetir um teste de resistência que fracassou contra uma magia ou efeito que o afeta; o novo resultado deve ser aceito.',3,NULL,'Inst ',NULL,NULL,NULL,2),
(920,'Ressurgimento em Massa','ressurgimento em massa','Buff',1,NULL,'Sim','1 Ação Padrão','1','1',NULL,NULL,'1','Curto','Vários alvos repetem um teste de resistência fracassado.','Como Ressurgimento, mas afeta uma criatura por nível, das quais não pode haver duas a mais de 9 m uma da outra.',3,NULL,'Inst ',NULL,NULL,NULL,6),
(450,'Poder do Campeão','poder do campeao','Buff',8,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Pessoal','Bônus base de ataque igual ao nível.','Você é tomado pela habilidade marcial de um campeão da sua fé. Enquanto ativa, o seu bônus base de ataque passa a ser igual ao seu nível de personagem.',3,NULL,'Rod $',NULL,'1','1',4),
(580,'Força Marcial','forca marcial','Buff',8,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,NULL,'Pessoal','Bônus base de ataque igual ao nível.','A magia concede a você a perícia de um guerreiro experiente. Enquanto ativa, o seu bônus base de ataque passa a ser igual ao seu nível de personagem.',3,NULL,'Rod $',NULL,'1','1',5),
(1395,'Fúria do Titã','furia do tita','Buff',8,NULL,'Não','1 Ação Padrão','1','1',NULL,NULL,'1','Pessoal','Bônus base de ataque igual ao nível.','Você se enche da fúria dos titãs antigos. Enquanto ativa, o seu bônus base de ataque passa a ser igual ao seu nível de personagem.',3,NULL,'Rod $',NULL,'1','1',6),
(1666,'Dano de Atributo','dano de atributo','Debuff',0,NULL,'Não','Livre',NULL,NULL,NULL,NULL,NULL,'Toque','Efeito de dano num atributo ou em Dados de Vida causado por um ataque especial.','Efeito aplicado por ataques especiais que causam dano num atributo (Força, Destreza, Constituição, Inteligência, Sabedoria ou Carisma) ou em Dados de Vida. Dura até ser curado (999 rodadas).',3,NULL,'Rod $','999',NULL,NULL,NULL);

INSERT INTO magias_cla (ID_MAG,ID_CLA,NIVEL) VALUES
(12,3,9),
(23,4,2),
(23,5,3),
(262,5,7),
(375,5,5),
(376,5,8),
(1620,4,6),
(613,5,5),
(613,4,5),
(786,3,1),
(786,10,1),
(1651,3,2),
(919,3,2),
(919,10,2),
(920,3,6),
(450,3,4),
(580,5,5),
(1395,4,6);

INSERT INTO habilidades (ID,HABILIDADE,BUSCA,TIPO,BONUS,CUSTO,RENOMEAR,ID_FON,DESCRICAO) VALUES
(45,'Flutuante','flutuante','Escudo',1,NULL,'Flutuante',3,'O escudo flutua junto ao braço do portador: continua equipado ao usar armas de duas mãos, mantém o seu próprio bônus máximo de Destreza e não impõe penalidade ao ataque.'),
(138,'Gigante','gigante','Arma CC',1,NULL,'Gigante',3,'A arma causa dano como uma arma de uma categoria de tamanho maior, mantendo o seu próprio perfil de tamanho quando o portador muda de tamanho.'),
(139,'Titânica','titanica','Arma CC',2,NULL,'Titânica',3,'A arma causa dano como uma arma de duas categorias de tamanho maior, mantendo o seu próprio perfil de tamanho quando o portador muda de tamanho.'),
(246,'Enfurecida','enfurecida','Arma CC',1,NULL,'Enfurecida',3,'Enquanto o portador estiver em fúria, a Fúria fica mais forte: +2 em Força, +2 em Constituição e +1 nos testes de Vontade a mais.'),
(247,'Furiosa','furiosa','Armadura',1,NULL,'Furiosa',3,'Enquanto o usuário estiver em fúria, a Fúria fica mais forte: +2 em Força, +2 em Constituição e +1 nos testes de Vontade a mais.'),
(269,'Flexível','flexivel','Armadura',NULL,1500,'Flexível',3,'A armadura se molda aos movimentos do usuário: o bônus máximo de Destreza aumenta em 2.');

INSERT INTO materiais (ID,NOME,BUSCA,EQUIPAMENTO,PRECO,RENOMEAR,PESO,DUR,PV,ID_FON,DESCRICAO) VALUES
(11,'Folha-Escura','folha-escura','ARD,ESC','ARDL>FX,750|ARDM>FX,1500|ARDP>FX,3000|ESC>FX,750','de Folha-Escura','/2',5,10,3,'Folhas tratadas até ficarem rígidas como aço. Armaduras e escudos pesam a metade e a armadura média feita dela não reduz o deslocamento.'),
(82,'Couro de Rinoceronte','couro de rinoceronte','ARD','ARD>FX,2000','de Couro de Rinoceronte',NULL,5,10,3,'Couro grosso de rinoceronte. Uma armadura feita dele causa +2d6 de dano quando o usuário faz uma investida.'),
(91,'Revestimento de Ouro','revestimento de ouro','ALL','ALL>KG110','Dourado',NULL,5,10,3,'Camada de ouro sobre o item, cobrada por quilo. Soma 0,9 kg às armaduras leves e aos escudos, 2,25 kg às armaduras médias e 4,5 kg às pesadas para o cálculo do preço.');

-- Luck's second domain goes with the luck deity; the corrupt list with the evil ones.
INSERT INTO divdom (ID_DIV,ID_DOM,DOMINIO,DIVINDADE)
SELECT ID_DIV, 96, 'Fortuna', DIVINDADE FROM divdom WHERE ID_DOM = 83;
INSERT INTO divdom (ID_DIV,ID_DOM,DOMINIO,DIVINDADE)
SELECT ID_DIV, 124, 'Corrompida', DIVINDADE FROM divdom WHERE ID_DOM = (SELECT ID FROM dominio WHERE DOMINIO = 'Mal');

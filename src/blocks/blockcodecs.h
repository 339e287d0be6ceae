#pragma once
// The blocks' descriptions as named fields (blocks/blockcodec.h), which the records name. Each is
// defined where its block's layout lives; the catalogue only points at them.
namespace zent {

struct BlockCodec;
struct BlockRecord;

BlockCodec calibrationCodec(const BlockRecord &record);
// A channel's codec writes the channel of its record.
BlockCodec channelCodec(const BlockRecord &record);
BlockCodec discreteCodec(const BlockRecord &record);
BlockCodec periodCodec(const BlockRecord &record);
BlockCodec timeoutCodec(const BlockRecord &record);
BlockCodec configurationCodec(const BlockRecord &record);
BlockCodec ftpCodec(const BlockRecord &record);
BlockCodec phonesCodec(const BlockRecord &record);
BlockCodec permissionsCodec(const BlockRecord &record);
BlockCodec koralKCodec(const BlockRecord &record);
BlockCodec ntpCodec(const BlockRecord &record);
BlockCodec koralPcCodec(const BlockRecord &record);
BlockCodec pumpControlCodec(const BlockRecord &record);
BlockCodec tcpCodec(const BlockRecord &record);
BlockCodec updateServerCodec(const BlockRecord &record);
BlockCodec limitedModeCodec(const BlockRecord &record);

}  // namespace zent
